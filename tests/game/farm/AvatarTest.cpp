/*
 * Selects looks for the player through a store item while the farm runs: an owned look takes
 * effect with the hay still aboard, and an unowned one changes neither the selection nor the
 * train's place.
 */
#include "game/ui/store/UIAvatarItem.h"
#include "tests/game/farm/FarmTest.h"

namespace Tavo::Testing {

using namespace Game;

namespace {

using AvatarChange = FarmTest;

TEST_F(AvatarChange, DressingThePlayerAnewKeepsTheTrainsLoad) {
    // Only the entry at index 2 lacks PreBuy, so the last selection has an unowned look to refuse.
    WriteAsset("Setting/AvatarSetting.yaml",
               "{ Costs: [0], UnlockValues: [100], Datas: [{ PreUnlock: true, PreBuy: true }, "
               "{ PreUnlock: true, PreBuy: true }, { PreUnlock: true }] }");
    Play();
    Carry("Hay", 3);
    RunSeconds(1);

    const auto item = Spawn<UIAvatarItem>();
    item->Init(AvatarSetting::Ins()->Datas[1]);
    item->Select();
    RunSeconds(1);
    EXPECT_EQ(AvatarSetting::Ins()->SelectIndex(), 1);
    EXPECT_EQ(LoadTypes(), (List<std::string>{"Hay", "Hay", "Hay"}));

    PutTrainAt({3, 0, 3});
    // Read before the selection, or a move it caused would go unseen.
    const Vector2 place = Farm::TrainPosition();
    item->Init(AvatarSetting::Ins()->Datas[2]);
    item->Select();
    RunSeconds(0.1f);
    EXPECT_EQ(AvatarSetting::Ins()->SelectIndex(), 1);
    EXPECT_EQ(Farm::TrainPosition(), place) << "a look that is not owned leaves the player be";
}

}  // namespace

}  // namespace Tavo::Testing
