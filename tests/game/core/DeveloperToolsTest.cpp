/*
 * Checks the cheats, the timer display and two managers that look up their own references. The
 * tests build a small scene from text or take the singleton, call the code and read its public
 * state.
 */
#include "engine/scene/Layers.h"
#include "engine/ui/text/Text.h"
#include "game/core/debug/TestManager.h"
#include "game/core/debug/TestTimer.h"
#include "game/core/view/CameraManager.h"
#include "game/core/view/LayerManager.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {
namespace {

using DeveloperToolsTest = Testing::SmallSceneTest;

TEST_F(DeveloperToolsTest, CheatsCanBeCalledByName) {
    TestManager& cheats = *TestManager::Ins();
    // ClearCoin goes first, so the result is exactly 1000 whatever the balance was before.
    for (const char* name : {"ClearCoin", "AddCoin1000", "AddDiamond10", "AddKey3"})
        cheats.GetType().FindMethod(name)->Invoke(cheats);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(EntityBase::Save()->Diamond.Value(), 10);
    EXPECT_EQ(EntityBase::Save()->Key.Value(), 3);
}

TEST_F(DeveloperToolsTest, TheTimerShowsItsOwnTime) {
    const auto timer = Build<TestTimer>("Components: { RectTransform: {}, Text: {}, TestTimer: { Text: . } }");
    timer->SelfScale = 2;
    // Three frames of 0.25 seconds at a scale of 2 give 0.75 * 2 = 1.50.
    RunFrames(3, 0.25f);
    EXPECT_EQ(timer->Text->Content(), "1.50");
}

TEST_F(DeveloperToolsTest, ManagersFillThemselvesInByName) {
    const auto cameras = Build<CameraManager>(R"(
Components: { CameraManager: {} }
Children: [{ Name: Near, Components: { VirtualCamera: {} } }, { Name: Far, Active: false, Components: { VirtualCamera: {} } }]
)");
    // Far is inactive and must still be found.
    cameras->AutoCache();
    ASSERT_EQ(cameras->CameraList.Count(), 2);
    EXPECT_EQ(cameras->GetCamera("Far")->Camera->Name(), "Far");

    LayerManager::Ins()->AutoCache();
    EXPECT_EQ(LayerManager::Ins()->Item, LayerMask(1 << Layers::NameToLayer("Item")));
}

}  // namespace
}  // namespace Tavo::Game
