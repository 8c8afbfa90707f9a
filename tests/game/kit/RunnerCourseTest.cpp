/*
 * Drives a runner along a straight course and checks how jumps, slides, pits, path items and
 * pickups change its position, its state and the game phase. The fixture builds one block and one
 * player, and each test places its items on that block. Four tests call an item's OnEnter by hand
 * and then let time pass; the last one holds a finger down and lets the collider meet a whole
 * series of items. Items are children of the block, so their z is also their distance along the
 * path.
 */
#include <fmt/format.h>

#include "engine/reflect/Registry.h"
#include "engine/render/DebugDraw.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/core/save/SaveManager.h"
#include "game/core/settings/GeneralSetting.h"
#include "game/kit/controls/PlayerControlPath.h"
#include "game/kit/items/ItemChangeGamePhase.h"
#include "game/kit/items/ItemCurrency.h"
#include "game/kit/items/ItemDeathBlock.h"
#include "game/kit/items/ItemPoint.h"
#include "game/kit/items/ItemRunnerPath.h"
#include "game/kit/items/breakable/ItemBreakable.h"
#include "game/kit/items/collect/ItemCollectEntity.h"
#include "game/kit/items/runner/ItemJump.h"
#include "game/kit/items/runner/ItemSlide.h"
#include "game/kit/items/triggers/ProgressTrigger.h"
#include "game/kit/items/triggers/TimerTrigger.h"
#include "game/kit/paths/LevelBlock.h"
#include "game/kit/paths/LevelPathFollower.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerRender.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

// Has no behaviour, since the tests only need something for Crowd to hold and count.
struct Recruit : EntityBase {};

struct Crowd : CollectEntityHandler<Recruit> {};

// Sends what it collects to the Crowd component of the player that touched it, which the fixture
// adds to its runner and initialises.
struct Recruiter : ItemCollectEntity<Recruit, Player> {
    Handler GetCollectEntityHandler(Ref<Game::Player> target) override { return target->GetComponent<Crowd>(); }
};

/// A jump that the player always fails.
struct Pit : ItemJump {
    bool Check(Ref<Game::Player>) override { return false; }
};

/// Rings a bell halfway along the course, and ticks while the run lasts.
struct Milestones : EntityBase {
    ProgressTrigger Halfway;
    TimerTrigger Clock;
    bool IsHalfway = false;
    int Ticks = 0;

    void Begin(Ref<Game::Player> runner) {
        const auto half = Halfway.DataList.Add(MakeShared<ProgressTriggerData>());
        // Factor is the share of the path covered, so on a course 130 long this is met from z 65
        // on.
        half->Progress = 0.5f;
        half->Compare = ConditionCompareType::GreaterEqual;
        half->Callback->Action = [this] { IsHalfway = true; };
        half->Init();
        Halfway.Init([runner] { return runner->Move->LevelPathFollower->Factor; });
        Halfway.IsRunning = true;
        Clock.Init([this] { ++Ticks; }, 0.5f);
        Clock.Start();
    }

    // Passes the frame time on to both triggers, which are plain members and get it from nowhere
    // else in this component.
    void OnFrame() override {
        Halfway.Frame(DeltaTime());
        Clock.Frame(DeltaTime());
    }
};

/// A straight course along z, 6 wide, run by a player whose collider sits on its model, so that steering moves it.
class RunnerCourseTest : public Testing::SmallSceneTest {
protected:
    // The order matters: component types are registered before templates and scene text name them,
    // and the level exists before the block joins its list.
    RunnerCourseTest() {
        Registry::Register<Crowd, Recruit, Milestones, Pit, Recruiter>();
        Define("Test/Recruit", "Components: { Recruit: }");
        Define("Test/Look", "Tag: Model");
        WriteAsset("Setting/PlayerSetting.yaml", "PlayerDatas: [{ Point: 0 }]");
        WriteAsset("Setting/AvatarSetting.yaml", "Datas: [{ Templates: [Test/Look] }]");
        AppManager::Ins()->Handler = AppManager::Ins()->Trans;
        const auto level = LevelManager::Ins()->Level = Spawn<Level>();
        level->Info = LevelSaveInfo::GetInfo(1);
        // The block and its single path share one object, which is what PathList [.] refers to.
        // The line ends at z 130, and width 6 allows offsets from -3 to 3.
        Course = Build<LevelBlock>(R"(
Components: { LevelBlock: { PathList: [.] }, LevelPathLine: { Width: 6, Start: ., End: ./End } }
Children: [{ Name: End, Position: [0, 0, 130] }])");
        Course->Init();
        level->RunnerBlockInsList.Add(Course);
        // Not the fixture's usual player: on a path the model slides sideways under the steering finger, so the
        // collider rides on the model rather than on the root.
        Runner = BuildHumanPlayer(R"(
Layer: Player
Children: [{ Name: Renderer, Layer: Player, Components: { SphereCollider: { Radius: 0.4 } } }]
Components:
  Player:
  PlayerMove: { MoveSpeed: 12, RotateSpeed: 10, TurnSpeed: 2, TurnLerpSpeed: 60 }
  PlayerBuff:
  PlayerState:
  PlayerHealth:
  PlayerRender: { RenderTrans: ./Renderer }
  Rigidbody: { UseGravity: false }
  PlayerControlPath:
  Crowd: { DefaultTemplate: Test/Recruit, CollectTrans: ., PlaceType: Circle, CircleRadius: 1, CollectDuration: 0.2 })");
        Runner->Move->LevelPathFollower->SwitchBlockList({Course});
        Runner->GetComponent<Crowd>()->Init();
    }

    /// An item whose trigger spans `size` around `position`.
    template <class T>
    Ref<T> Place(Vector3 position, Vector3 size, const std::string& fields, const std::string& children = "[]") {
        // Doubled braces come out of fmt as single ones. The component key is the reflected type
        // name, so Pit and Recruiter have to be registered too. Empty fields leave a trailing
        // comma, which YAML accepts here.
        const auto item = Build<T>(fmt::format(R"(
Position: [{}, {}, {}]
Components:
  BoxCollider: {{ IsTrigger: true, Size: [{}, {}, {}] }}
  {}: {{ LayerMask: [Player], {} }}
Children: {})",
                                               position.X, position.Y, position.Z, size.X, size.Y, size.Z,
                                               TypeOf<T>().Name(), fields, children),
                                   Course->Trans);
        item->Init();
        return item;
    }

    // Takes off at z, lands at z + 12 and is 3 up after half of the 0.6 seconds. Extra fields must
    // begin with a comma, as they are appended right after the last value.
    Ref<ItemJump> PlaceJump(float z, const std::string& fields = "") {
        return Place<ItemJump>({0, 0, z}, {6, 2, 1},
                               "JumpStart: ./Start, JumpEnd: ./End, JumpHeight: 3, JumpDuration: 0.6, "
                               "JumpAnimationDuration: 0.3" +
                                   fields,
                               "[{ Name: Start }, { Name: End, Position: [0, 0, 12] }]");
    }

    // Enters the chute at z + 3, leaves it at z + 20 and is back on the path at z + 23. That takes
    // 0.2 + 17 / 20 + 0.2 = 1.25 seconds.
    Ref<ItemSlide> PlaceSlide(float z) {
        return Place<ItemSlide>(
            {0, 0, z}, {6, 2, 1},
            "Start: ./Start, SlideStart: ./In, SlideEnd: ./Out, End: ./End, StartDuration: 0.2, SlideSpeed: 20, "
            "EndDuration: 0.2",
            "[{ Name: Start }, { Name: In, Position: [0, -1, 3] }, { Name: Out, Position: [0, -1, 20] }, "
            "{ Name: End, Position: [0, 0, 23] }]");
    }

    /// Runs, with the finger held, until the runner has passed that point of the course.
    void RunTo(float z) {
        // The cap of 600 frames ends the loop if the runner is stuck. The fatal check below then
        // returns from this helper only, and the calling test carries on.
        for (int frame = 0; frame < 600 && Runner->PositionZ() < z; ++frame) RunFrames();
        ASSERT_GE(Runner->PositionZ(), z);
    }

    /// Slides the finger so that the runner heads for that sideways offset.
    void SteerTo(float x) { MoveTo(Anchor + Vector2(x * 100, 0)); }

    float Distance() const { return Runner->Move->LevelPathFollower->Distance; }

    // Where the finger goes down. SteerTo counts from here and not from the last position, so
    // SteerTo(-2) means (100, 300) and SteerTo(0) returns to the middle.
    static constexpr Vector2 Anchor{300, 300};
    Ref<LevelBlock> Course;
    Ref<Player> Runner;
};

TEST_F(RunnerCourseTest, JumpLandsOnItsEndAndMovesOnEvenThoughItsItemIsGone) {
    Runner->Move->MovePath(5);
    const auto jump = PlaceJump(5);
    jump->OnDrawGuides();
    const auto arc = DebugDraw::Lines();
    // With 100 segments, number 49 ends at 50 / 100 of the arc: z 5 + 6 = 11, at the full height
    // of 3.
    ASSERT_EQ(arc.size(), 100);
    EXPECT_EQ(arc.front().From, Vector3(0, 0, 5));
    EXPECT_THAT(arc[49].To, IsNear(Vector3(0, 3, 11)));
    EXPECT_THAT(arc.back().To, IsNear(Vector3(0, 0, 17)));
    EXPECT_EQ(arc.back().Color, Color(0, 1, 1, 1));

    jump->OnEnter(Runner);
    EXPECT_FALSE(jump->GetSceneObject()->ActiveSelf()) << "despawned as it took effect";
    EXPECT_FALSE(Runner->State->EnableMove);
    RunSeconds(0.3f);
    EXPECT_NEAR(Runner->RenderPosition().Y, 3, 0.1f) << "at the top of the arc";
    // Makes 0.7 seconds in all, past the 0.6 of the jump. No finger is down, so the runner stays
    // where it landed, and its path distance must have taken in the 12 it flew.
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(Runner->PositionX(), 0);
    EXPECT_FLOAT_EQ(Runner->PositionZ(), 17);
    EXPECT_FLOAT_EQ(Distance(), 17);
    EXPECT_TRUE(Runner->State->EnableMove);
}

TEST_F(RunnerCourseTest, SlideGoesThroughItsChuteAndOnAlongThePath) {
    Runner->Move->MovePath(10);
    // Starts the model off centre, so the check on its local x shows that the slide brings it back
    // to the middle.
    Runner->Render->RenderTrans->SetLocalPosition({2, 0, 0});
    const auto slide = PlaceSlide(10);
    slide->OnEnter(Runner);
    RunSeconds(0.5f);
    EXPECT_NEAR(Runner->PositionY(), -1, 0.01f) << "in the chute";
    // Makes 1.7 seconds in all, more than the 1.25 the slide takes, so it has ended at 10 + 23 =
    // 33.
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(Distance(), 33);
    EXPECT_THAT(Runner->Position(), IsNear(Vector3(0, 0, 33)));
    EXPECT_EQ(Runner->Render->RenderTrans->LocalPosition().X, 0);
    EXPECT_TRUE(Runner->State->EnableMove);
}

TEST_F(RunnerCourseTest, FailedCheckDropsThePlayerAndLosesTheLevel) {
    Runner->Move->MovePath(5);
    const auto pit = Place<Pit>({0, 0, 5}, {6, 2, 1},
                                "JumpStart: ./Start, JumpEnd: ./End, DropPoint: ./Edge, WaitForDrop: 0.3, "
                                "DropDuration: 0.4",
                                "[{ Name: Start }, { Name: End, Position: [0, 0, 12] }, "
                                "{ Name: Edge, Position: [0, 0, 4] }]");
    pit->DropCurve = AnimationCurve::Linear(0, 0, 1, 1);
    pit->OnEnter(Runner);
    RunSeconds(0.4f);
    // Edge is at 5 + 4 = 9, so 7 is midway from the start at 5. The height is still 0 because the
    // fall has not begun.
    EXPECT_NEAR(Runner->PositionZ(), 7, 0.3f) << "on its way back to the edge";
    EXPECT_EQ(Runner->PositionY(), 0);
    RunSeconds(0.7f);
    EXPECT_THAT(Runner->Position(), IsNear(Vector3(0, -20, 9), 0.01f));
    EXPECT_EQ(AppManager::Ins()->GamePhase, GamePhaseType::Lose);
}

TEST_F(RunnerCourseTest, PathItemSetsHowThePlayerRunsOn) {
    const auto narrow = Place<ItemRunnerPath>(
        {0, 0, 5}, {6, 2, 1},
        "LimitRange: true, Range: [-1, 1], KeepDirection: true, GoToCenter: true, GoToCenterDuration: 0.2, "
        "EnableInput: false");
    EXPECT_EQ(narrow->Block(), Course);
    EXPECT_EQ(narrow->BlockIndex(), 0);
    // Outside the item's range of -1 to 1, so centring has a distance to cover. It takes 0.2
    // seconds, which the 0.25 below outlasts.
    Runner->Render->RenderTrans->SetLocalPosition({2, 0, 0});
    narrow->OnEnter(Runner);
    const auto state = Runner->State;
    EXPECT_TRUE(state->LimitTurnRange && state->KeepDirection && !state->EnableInput);
    EXPECT_EQ(state->TurnRange, Vector2(-1, 1));
    RunSeconds(0.25f);
    EXPECT_EQ(Runner->Render->RenderTrans->LocalPosition().X, 0);

    // Names none of the limits set by the first item, yet entering it resets them. The settings of
    // one path item thus do not carry over into the next.
    const auto wide = Place<ItemRunnerPath>({0, 0, 9}, {6, 2, 1}, "ChangeSpeed: true, SpeedMultiply: 2");
    wide->OnEnter(Runner);
    EXPECT_TRUE(!state->LimitTurnRange && !state->KeepDirection && state->EnableInput);
    EXPECT_EQ(state->TurnRange, Vector2(-3, 3)) << "the path's own width";
    EXPECT_EQ(Runner->Move->MoveSpeedActually(), 24);
}

TEST_F(RunnerCourseTest, CourseIsRunToAWinThroughItsItems) {
    Runner->State->Point = 10;
    GeneralSetting::Ins()->WinWaitDuration = 100;  // The result page is not the course's business.
    const auto milestones = Spawn<Milestones>();
    milestones->Begin(Runner);

    const auto lane = Place<ItemRunnerPath>({0, 0, 8}, {6, 2, 1}, "ChangeSpeed: true, SpeedMultiply: 1.25");
    // The two gates span x -3 to -1 and 1 to 3. Keeping to -2 gives 10 * 2 = 20 points, while the
    // other gate alone would leave 2.
    const auto doubler = Place<ItemPoint>({-2, 0, 15}, {2, 2, 1}, "MultiplyValue: 2");
    Place<ItemPoint>({2, 0, 15}, {2, 2, 1}, "AddValue: -8");
    Place<ItemCoin>({-2, 0, 22}, {2, 2, 1}, "Value: 5");
    Place<Recruiter>({-2, 0, 28}, {2, 2, 1}, "Value: 3");
    const auto crate = Place<ItemBreakable>(
        {2, 0, 36}, {2, 2, 1},
        "EnableBreak: true, NormalTrans: ./Whole, BrokenTrans: ./Pieces, BrokenList: [./Pieces/A, ./Pieces/B]",
        "[{ Name: Whole }, { Name: Pieces, Children: [{ Name: A, Components: { BoxCollider: { Size: 0.5 } } }, "
        "{ Name: B, Position: [0, 0.5, 0], Components: { BoxCollider: { Size: 0.5 } } }] }]");
    const auto jump = PlaceJump(50);
    // Stands under the middle of the jump from 50 to 62 and reaches up to 0.5, where the arc is 3
    // high. A runner still on the path would hit it.
    Place<ItemDeathBlock>({0, 0, 56}, {6, 1, 1}, "");
    PlaceSlide(75);
    // Its underside is at 0.6 - 0.5 = 0.1. The collider, with radius 0.4, tops out at -0.6 in the
    // chute but at 0.4 on the path, so it has to slide to get under.
    Place<ItemDeathBlock>({0, 0.6f, 86}, {6, 1, 1}, "");
    Place<ItemChangeGamePhase>({0, 0, 115}, {6, 2, 1}, "GamePhase: Win");

    Press(Anchor);
    SteerTo(-2);
    RunTo(12);
    EXPECT_EQ(Runner->State->SpeedMultiply, 1.25f);
    EXPECT_FALSE(lane->Active);
    RunTo(30);
    EXPECT_EQ(Runner->State->Point, 20) << "through the doubling gate only";
    EXPECT_FALSE(doubler->GetSceneObject()->ActiveSelf());
    SteerTo(2);
    RunTo(40);
    EXPECT_TRUE(crate->IsBroken());
    SteerTo(0);
    RunTo(64);
    EXPECT_FALSE(jump->GetSceneObject()->ActiveSelf());
    // The run stops on the first frame at or past 64, so the flag is compared with the real
    // position instead of being assumed unset.
    EXPECT_TRUE(milestones->IsHalfway == (Runner->PositionZ() >= 65));
    RunTo(114);
    // The finger stays down during these frames, yet the runner must not move on. The trigger
    // begins at 114.5 and the collider reaches 0.4 ahead, so they touch from z 114.1.
    RunFrames(30);
    EXPECT_NEAR(Runner->PositionZ(), 114.2f, 0.2f) << "stopped at the finish";
    Release();

    EXPECT_TRUE(Runner->IsAlive()) << "over the first bar and under the second";
    EXPECT_EQ(AppManager::Ins()->GamePhase, GamePhaseType::Win);
    EXPECT_EQ(Runner->State->Point, 20);
    EXPECT_EQ(Coins(), 105);
    EXPECT_EQ(Runner->GetComponent<Crowd>()->Count(), 3);
    EXPECT_TRUE(milestones->IsHalfway);
    // At 0.5 seconds a tick, this means the clock ran for more than 5 seconds.
    EXPECT_GT(milestones->Ticks, 10);
}

}  // namespace

}  // namespace Tavo::Game
