/*
 * Plays through level changes, by the win screen and by the level button, and checks that a
 * level's choices are stored when it is left and that map and player then belong to the current
 * level. The store is read as plain text under the level's own key, so the check does not pass
 * through the classes that saved it.
 */
#include <fmt/format.h>

#include "engine/platform/store/KeyValueStore.h"
#include "framework/data/saved/SavedScalar.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/farm/map/WorldMap.h"
#include "game/kit/player/Player.h"
#include "game/ui/screens/UISwitchLevelBtn.h"
#include "game/ui/screens/UIWin.h"
#include "tests/support/game/GameTest.h"

namespace Tavo::Game {

namespace {

class LevelSwitchTest : public Testing::GameTest {
protected:
    // Asked afresh on each call, so a test reads the level that is current after a switch.
    static Ref<Level> CurrentLevel() { return EntityBase::CurrentLevel(); }

    static std::string StoredLevel(int index) {
        return KeyValueStore::GetString(
            fmt::format("{}.LevelSaveInfo_{}", Data::Persistent::SaveData::DefaultModuleName, index));
    }

    void Switch(SwitchLevelType mode) {
        const auto button = Spawn<UISwitchLevelBtn>();
        button->Mode = mode;
        button->OnClick();
    }
};

TEST_F(LevelSwitchTest, TheLevelThatIsLeftIsSaved) {
    StartPlaying();
    CurrentLevel()->Info->SelectSeedType = "Turnip";
    UIWin::Ins()->NextLevel();
    // Asserted, as the second half changes and saves level 2.
    ASSERT_EQ(CurrentLevel()->Index, 2);
    EXPECT_THAT(StoredLevel(1), testing::HasSubstr("Turnip"));

    CurrentLevel()->Info->SelectSeedType = "Leek";
    Switch(SwitchLevelType::Previous);
    EXPECT_EQ(CurrentLevel()->Index, 1);
    EXPECT_THAT(StoredLevel(2), testing::HasSubstr("Leek"));
}

TEST_F(LevelSwitchTest, AnEarlierLevelComesBackWithItsOwnMap) {
    // The number goes into both the file name and the start's X, so the player's X tells which
    // level's map placed it.
    for (const std::string number : {"1", "2"})
        WriteAsset("Level/Level_0" + number + ".template.yaml", R"(
Components:
  Level: { UpgradeDataAssetList: [Config/PlayerCapacityData] }
  WorldMap: { SpawnPos: ./Start }
Children: [{ Name: Start, Position: [)" + number + ", 0, 0] }]");
    Launch();

    Switch(SwitchLevelType::Next);
    ASSERT_EQ(EntityBase::Player()->PositionX(), 2);
    Switch(SwitchLevelType::Previous);
    EXPECT_EQ(WorldMap::Ins(), CurrentLevel()->GetComponent<WorldMap>());
    EXPECT_EQ(EntityBase::Player()->PositionX(), 1);
}

}  // namespace

}  // namespace Tavo::Game
