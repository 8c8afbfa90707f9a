/*
 * Runs the small game through its phases and checks which events are raised, which page and camera
 * are shown, and which level, tables, settings and environment get loaded. The fixture starts
 * listening before any test launches the game, so Heard holds the events from the launch on, in
 * order. Tests that bring their own assets write them before Launch, which already loads a level.
 * Later LevelStart calls then show what a changed setting or saved number selects.
 */
#include "engine/assets/Resources.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/ads/ab/ABTestSetting.h"
#include "game/core/app/AppManager.h"
#include "game/core/app/Conditions.h"
#include "game/core/app/GamePhases.h"
#include "game/core/app/GameState.h"
#include "game/core/debug/TestManager.h"
#include "game/core/level/EnvironmentSetting.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/core/save/SaveManager.h"
#include "game/core/settings/AudioSetting.h"
#include "game/core/view/CameraManager.h"
#include "game/kit/paths/LevelBlock.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"
#include "tests/support/game/GameTest.h"

namespace Tavo::Game {
namespace {

using testing::ElementsAre;

class GameFlowTest : public Testing::GameTest {
protected:
    GameFlowTest() {
        using enum GameEvent;
        // The listeners are in place before Launch, or its first events would be missed. Each
        // event is recorded by value, so Heard keeps order and repeats.
        for (const GameEvent event : {Launch, LoadData, LoadLevel, Ready, Start, Pause, Win, Lose, SwitchCamera})
            Events::Sirrel::Listen(event, Action([this, event] { Heard.push_back(event); }));
    }

    static GamePhaseType Phase() { return AppManager::Ins()->GamePhase; }
    static Ref<Level> CurrentLevel() { return EntityBase::CurrentLevel(); }
    /// The pool numbers its instances.
    static std::string LevelTemplate() { return CurrentLevel()->Name().substr(0, CurrentLevel()->Name().rfind('_')); }

    std::vector<GameEvent> Heard;
};

TEST_F(GameFlowTest, GoesFromLoadingToAWinAndOnToTheNextLevel) {
    Launch();
    EXPECT_EQ(Page(), "UIReady");
    // The exchange empties the record, so the next comparison sees only what follows the launch.
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre(GameEvent::SwitchCamera, GameEvent::Launch, GameEvent::LoadData,
                                                      GameEvent::LoadLevel, GameEvent::SwitchCamera, GameEvent::Ready));
    EXPECT_EQ(EntityBase::State()->TotalTime(), 0);

    // Checked inside the event: listeners to Start may rely on the phase having changed already.
    Events::Sirrel::Listen(GameEvent::Start, Action([] { EXPECT_EQ(Phase(), GamePhaseType::Gaming); }));
    Click(Screen::Size() / 2);
    EXPECT_EQ(Page(), "UIGame");
    EXPECT_EQ(CameraManager::Ins()->CurrentKey, "Game");
    EXPECT_EQ(VirtualCamera::Live()->Follow, EntityBase::Player()->RendererTrans);
    EXPECT_TRUE(LevelSaveInfo::GetInfo(2)->IsLock);

    // The move is what wins; a player left where it starts is still in the Gaming phase after a
    // second, as the next test shows.
    EntityBase::Player()->SetPositionZ(-20);
    RunSeconds(0.9f);
    EXPECT_EQ(Phase(), GamePhaseType::Win);
    EXPECT_TRUE(CurrentLevel()->Info->IsPass);
    EXPECT_FALSE(LevelSaveInfo::GetInfo(2)->IsLock);
    // The phase changes at once, but the page follows later, within the next two seconds.
    EXPECT_EQ(Page(), "UIGame");
    RunSeconds(2);
    EXPECT_EQ(Page(), "UIWin");
    // Almost three seconds have passed since the click, but the clock stops with the win, at about
    // 0.9.
    EXPECT_NEAR(EntityBase::State()->TotalTime(), 1, 0.1f);
    EXPECT_THAT(Heard, ElementsAre(GameEvent::SwitchCamera, GameEvent::Start, GameEvent::Win, GameEvent::SwitchCamera));

    Click(Screen::Size() / 2);
    EXPECT_EQ(Page(), "UIReady");
    EXPECT_EQ(LevelTemplate(), "Level_02");
    EXPECT_EQ(CurrentLevel()->Data->Value, 20);
    // The won level has left the scene, so searches by type find only the new one.
    EXPECT_EQ(Scene::FindAllOfType<Level>().Count(), 1);
}

TEST_F(GameFlowTest, LosesOnceWhenThePointsRunOutAndRetriesWithTheSameObjects) {
    StartPlaying();
    const Ref<Level> level = CurrentLevel();
    const Ref<Player> player = EntityBase::Player();
    RunSeconds(1);
    // Having no points is not enough to lose. PointChanged must also be set, or a game that starts
    // at zero would end at once.
    EXPECT_EQ(Phase(), GamePhaseType::Gaming) << "no points, but none lost either";

    player->State->PointChanged = true;
    RunSeconds(0.9f);
    EXPECT_EQ(Phase(), GamePhaseType::Lose);
    EXPECT_EQ(Page(), "UIGame") << "a death waits twice";
    // The page comes between 0.9 and 1.2 s after the points ran out, though the phase is already
    // Lose at 0.9.
    RunSeconds(0.3f);
    EXPECT_EQ(Page(), "UILose");
    // The points stay at zero through the whole wait, and that must not raise the event again.
    EXPECT_EQ(std::ranges::count(Heard, GameEvent::Lose), 1);

    Click(Screen::Size() / 2);
    EXPECT_EQ(Phase(), GamePhaseType::Ready);
    // Compared by identity: the retry takes the same level and player again instead of building
    // new ones.
    EXPECT_EQ(CurrentLevel(), level);
    EXPECT_THAT(EntityBase::PlayerList(), ElementsAre(player));
    EXPECT_FALSE(level->Info->IsPass);
}

TEST_F(GameFlowTest, PhasesAreFoundByTypeOrAddedByClass) {
    Launch();
    const Ref<AppManager> app = AppManager::Ins();
    // The failed call leaves the phase as it was, so a caller that catches the error is still in a
    // valid phase.
    EXPECT_THROW(app->Enter(GamePhaseType::Reward), MissingKeyError);
    EXPECT_EQ(Phase(), GamePhaseType::Ready);
    EXPECT_FALSE(app->Get(TypeOf<GameState>()));
    EXPECT_TRUE(app->Handler->GetComponent<GameState>()) << "what is asked for is added, even if it is no phase";

    // Asking by class adds the missing phase, and from then on Enter finds it by its type.
    app->Get<GameReward>();
    app->Enter(GamePhaseType::Reward);
    GamePhaseCondition condition;
    // A condition may name several phases as bits. The current phase has to be among them: Reward
    // is, Pause is not.
    condition.GamePhase = GamePhaseType(128 | 4);
    EXPECT_TRUE(condition.CheckCondition(nullptr));
    app->Enter(GamePhaseType::Pause);
    EXPECT_FALSE(condition.CheckCondition(nullptr));
    EXPECT_EQ(Heard.back(), GameEvent::Pause);
}

TEST_F(GameFlowTest, ChoosesTheLevelByTestNumberLimitAndRandomList) {
    WriteAsset("Level/Level_100.template.yaml", "Template: Level/Level_01");
    Launch();
    LevelManager& levels = *LevelManager::Ins();
    SaveManager& save = *SaveManager::Ins();

    levels.MaxLevel = 2;
    levels.NextLevel();
    // The first call goes from level 1 to 2, and the second stays there because of the limit.
    levels.NextLevel();
    EXPECT_EQ(save.LevelIndex, 2);
    // The test number replaces the saved one when LevelStart gets no argument. The calls below
    // that pass a number ignore it, although it stays set.
    levels.TestLevelIndex = 100;
    levels.LevelStart();
    EXPECT_EQ(CurrentLevel()->SaveKey, "100");

    // From level 2 on, the random list decides. Level 1 lies below that start and still loads its
    // own template at the end of this test.
    levels.LevelListData.StartRandIndex = 2;
    // The saved index of 7 fits neither the empty list nor the list of two entries, and each case
    // must still give a level.
    save.RandLevelIndex.SetValue(7);
    levels.LevelStart(2);
    EXPECT_EQ(LevelTemplate(), "Level_02") << "the list is empty";
    levels.LevelListData.RandList = {Resources::Load<Level>("Level/Level_02"),
                                     Resources::Load<Level>("Level/Level_100")};
    levels.LevelStart(2);
    EXPECT_EQ(LevelTemplate(), "Level_100") << "the saved entry lies beyond the list";
    levels.LevelStart(1);
    EXPECT_EQ(LevelTemplate(), "Level_01");
    // The number is padded to two digits, and a level without a template raises an error that
    // names its path.
    EXPECT_THAT([&] { levels.LevelStart(0); }, testing::ThrowsMessage<IOError>(testing::HasSubstr("Level/Level_00")));
}

TEST_F(GameFlowTest, AnABTestChoosesTheFoldersOfLevelsTablesAndSettings) {
    // Each group has a single entry, so the draw is certain. Its value is a folder for levels and
    // tables, but a folder below Setting for the settings class.
    WriteAsset("Setting/ABTestSetting.yaml", R"(
GroupList:
  - { Group: Maps, ConfigList: [{ Key: A, Weight: 1, Value: Other/ }] }
  - { Group: Config, ConfigList: [{ Key: A, Weight: 1, Value: Other/ }] }
  - { Group: AudioSetting, ConfigList: [{ Key: A, Weight: 1, Value: Loud }] }
)");
    WriteAsset("Other/Level_01.template.yaml", "{ Name: Variant, Components: { Level: {} } }");
    WriteAsset("Other/LevelData.csv", "ID,Value\n1,77");
    WriteAsset("Setting/Loud/AudioSetting.yaml", "{}");
    Launch();
    // The level's group takes effect only when it is switched on and named, so the level has to be
    // started once more after the launch.
    LevelManager::Ins()->LevelAbTest.EnableAbTest = true;
    LevelManager::Ins()->LevelAbTest.GroupKey = "Maps";
    LevelManager::Ins()->LevelStart();

    EXPECT_EQ(LevelTemplate(), "Variant");
    EXPECT_EQ(CurrentLevel()->Data->Value, 77);
    ASSERT_TRUE(AudioSetting::Ins());
    // Ins keeps one object, while Load makes a new one each time it is asked.
    EXPECT_EQ(AudioSetting::Ins(), AudioSetting::Ins());
    EXPECT_NE(AudioSetting::Load(), AudioSetting::Ins());
}

TEST_F(GameFlowTest, TheEnvironmentChangesEveryFiveSavedLevels) {
    WriteAsset("Hills.template.yaml", "Tag: Background");
    WriteAsset("Setting/EnvironmentSetting.yaml", R"(
EnvironmentDatas: [{ FogColor: "#ff0000", Background: Hills }, { FogColor: "#0000ff", Background: Hills }]
LevelEnvironmentDatas: [{ Index: 1 }, { Index: 0 }]
)");
    Launch();
    // Saved levels 1 to 5 use the first entry, which points to the second environment, and 6 to 10
    // use the other. Levels 11 and 0 have no entry: the fog stays as it was, but the old
    // background still goes.
    for (const auto& [saved, fog, backgrounds] : {std::tuple{5, Color::Blue(), 1},
                                                  {6, Color::Red(), 1},
                                                  {10, Color::Red(), 1},
                                                  {11, Color::Red(), 0},
                                                  {0, Color::Red(), 0}}) {
        SaveManager::Ins()->LevelIndex.SetValue(saved);
        // The started level is the same each time, so only the saved number can make the
        // difference.
        LevelManager::Ins()->LevelStart(1);
        EXPECT_EQ(RenderSettings::Current().FogColor, fog) << saved;
        EXPECT_EQ(Scene::FindWithTag("Background").Count(), backgrounds) << saved;
    }
}

TEST_F(GameFlowTest, ARunnerCourseIsLaidEndToEndAndTheCheatJumpsToItsFinish) {
    WriteAsset("Stretch.template.yaml", R"(
Components: { LevelBlock: { PathList: [.] }, LevelPathLine: { Start: ./Start, End: ./End } }
Children: [{ Name: Start }, { Name: End, Position: [0, 0, 10] }]
)");
    WriteAsset("Finish.template.yaml", R"(
Template: Stretch
Children: [{ Components: { ItemChangeGamePhase: { GamePhase: Win } } }]
)");
    WriteAsset("Level/Level_01.template.yaml",
               "Components: { Level: { RunnerBlockList: [Stretch, Stretch, Finish] } }");
    // Before the items are gathered and the player takes the course.
    Events::Sirrel::Listen(GameEvent::LoadData, Action([] { CurrentLevel()->InitRunnerBlocks(); }));
    Launch();
    LevelManager::Ins()->LevelStart();
    // The course was laid at the launch and again here; three blocks and not six show that the
    // first set is gone.
    EXPECT_EQ(Scene::FindAllOfType<LevelBlock>().Count(), 3);

    TestManager::Ins()->GoToEndless();
    // Each stretch is 10 long, so the blocks start at 0, 10 and 20, and the finish is the third.
    EXPECT_EQ(EntityBase::Player()->Position(), Vector3(0, 0, 20));
}

TEST_F(GameFlowTest, ACameraSwitchThatChangesNothingIsSilent) {
    Launch();
    CameraManager& cameras = *CameraManager::Ins();
    cameras.Switch("Finish");
    Heard.clear();
    cameras.Switch("Finish");
    // An unknown key neither throws nor changes the camera.
    cameras.Switch("Nowhere");
    EXPECT_THAT(Heard, testing::IsEmpty());

    cameras.SwitchImmediately("Finish", cameras.Trans);
    // The key is still Finish, yet this call, which also hands over a transform, is announced.
    EXPECT_THAT(Heard, ElementsAre(GameEvent::SwitchCamera));
    EXPECT_EQ(cameras.Brain->DefaultBlend.Style, CameraBlendStyle::Cut);
    EXPECT_THAT(Scene::FindAllOfType<VirtualCamera>(), ElementsAre(CameraReference("Finish").VirtualCamera()));
}

}  // namespace
}  // namespace Tavo::Game
