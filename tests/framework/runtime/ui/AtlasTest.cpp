#include "framework/runtime/ui/Atlas.h"

#include "engine/assets/Resources.h"
#include "framework/runtime/ui/ScreenAdapter.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::UI::Atlas {

namespace {

using testing::ElementsAre;
using Atlases = Testing::EngineTest;

TEST_F(Atlases, GiveSpritesByNameAndSayWhatIsMissing) {
    const auto coin = MakeShared<Sprite>();
    const auto icons = MakeShared<Atlas>();
    icons->SetName("Icons");
    icons->Sprites = {nullptr, coin, MakeShared<Sprite>()};
    icons->SpriteNames = {"Gone", "Coin"};
    icons->OnLoaded();
    Resources::Add("Atlas/Icons", icons);
    Resources::Add("Atlas/Bare", MakeShared<Atlas>());
    EXPECT_THAT(TakeErrors(), ElementsAre("Atlas:Icons has sprites without a name!", "null sprite"));

    EXPECT_EQ(AtlasManager::GetSprite("Icons", "Coin"), coin);
    for (const char* atlas : {"Icons", "Bare", "Lost"}) EXPECT_FALSE(AtlasManager::GetSprite(atlas, "Gone"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Sprite is not found：Icons, Gone", "Atlas:Bare dic is null!",
                                          "Find Atlas：Lost! But it is null!"));
}

TEST(ScreenAdapter, ScalesAnOffsetByTheScreensShape) {
    EXPECT_THAT(ScreenAdapter::OffsetWithScreen({2, 4, 6}, 2), IsNear(Vector3(0.5625f, 1.125f, 1.6875f)));
}

}  // namespace

}  // namespace Tavo::UI::Atlas
