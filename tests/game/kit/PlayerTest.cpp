#include <algorithm>
#include <tuple>

#include "engine/physics/3d/Rigidbody.h"
#include "framework/maths/util/Vectors.h"
#include "game/core/app/GamePhases.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/phases/WorldMapBlockPhaseBase.h"
#include "game/farm/train/Train.h"
#include "game/farm/train/TrainTools.h"
#include "game/kit/buffs/BuffInvincible.h"
#include "game/kit/buffs/BuffShift.h"
#include "game/kit/buffs/PlayerBuff.h"
#include "game/kit/controls/PlayerControlOmnidirectional.h"
#include "game/kit/controls/PlayerControlPath.h"
#include "game/kit/paths/LevelBlock.h"
#include "game/kit/paths/LevelPathFollower.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerRender.h"
#include "game/kit/player/PlayerSetting.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

class PlayerTest : public Testing::SmallSceneTest {
protected:
    /// Ground from -5 to 5 in x and z, on layer 9.
    void BuildGround() {
        Build<Transform>("{ Layer: 9, Components: { BoxCollider: { Size: [10, 1, 10], Center: [0, -1.1, 0] } } }");
    }

    /// Presses, and holds the finger that far away for a number of frames.
    void Steer(Vector2 drag, int frames) {
        Press(Anchor);
        MoveTo(Anchor + drag);
        RunFrames(frames - 1);
    }

    Ref<Player> BuildRunner() {
        const auto player = BuildPlayer("PlayerControlPath:");
        const auto block = Build<LevelBlock>(R"(
Components: { LevelBlock: { PathList: [.] }, LevelPathLine: { Width: 2, Start: ., End: ./End } }
Children: [{ Name: End, Position: [0, 0, 100] }])");
        block->Init();
        player->Move->LevelPathFollower->SwitchBlockList({block});
        return player;
    }

    static constexpr Vector2 Anchor{300, 300};
};

TEST_F(PlayerTest, DraggingSteersAtFullSpeedHoweverShortTheDrag) {
    BuildGround();
    const auto player = BuildPlayer("PlayerControlOmnidirectional: { ClampPosWithLayer: true, WalkLayer: 512 }");

    for (const auto& [drag, end] : {std::pair{Vector2(0, 200), Vector3(0, 0, 3)},
                                    {{3, 0}, {3, 0, 0}},
                                    {{-30, -40}, {-1.8f, 0, -2.4f}},
                                    {{0, -50}, {0, 0, -3}}}) {
        player->Init();
        Steer(drag, 30);
        Release();
        RunFrames(10);
        EXPECT_THAT(player->Position(), IsNear(end, 1e-3f));
        EXPECT_LT(Vector3::Angle(player->Forward(), end), 5);
    }

    player->Init();
    Steer({}, 10);
    EXPECT_EQ(player->Position(), Vector3::Zero());

    // One that is held where it stands does not turn either.
    Release();
    player->Init();
    player->State->SpeedMultiply = 0;
    const Vector3 forward = player->Forward();
    Steer({200, 0}, 10);
    EXPECT_EQ(player->Position(), Vector3::Zero());
    EXPECT_THAT(player->Forward(), IsNear(forward, 1e-5f));
}

TEST_F(PlayerTest, StaysOnTheGroundEvenInsideItsBox) {
    BuildGround();
    const auto player =
        BuildPlayer("PlayerControlOmnidirectional: { ClampPosWithLayer: true, WalkLayer: 512, ClampPosQuad: true, "
                    "ClampMinPos: [-2, 0, -20], ClampMaxPos: [2, 0, 20] }");

    Steer({0, 100}, 120);
    EXPECT_NEAR(player->PositionZ(), 5, 0.11f);
    MoveTo(Anchor + Vector2(100, 0));
    RunFrames(60);
    EXPECT_FLOAT_EQ(player->PositionX(), 2);
}

/// A train's footprint, 5.7 long and 1.6 wide with its position 2.45 behind its nose, and a solid box from -2 to 2 in x
/// and from 4 to 8 in z.
class SolidGround : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Build<Transform>("{ Layer: 10, Components: { BoxCollider: { IsTrigger: true, Center: [0, 1, 6], Size: 4 } } }");
        player = BuildPlayer("PlayerControlOmnidirectional: { ClampPosQuad: true, ClampMinPos: -30, ClampMaxPos: 30, "
                             "SolidLayer: 1024, SolidCenter: [0, 0.8, -0.4], SolidSize: [1.6, 1.6, 5.7] }");
    }

    void PlaceAt(Vector3 position, Vector3 forward) {
        Release();
        player->SetPosition(position);
        player->SetForward(forward);
    }

    /// How far the footprint reaches into the box, sampled over its whole area.
    float Depth() const {
        float depth = 0;
        for (float across = -0.8f; across <= 0.8f; across += 0.1f)
            for (float along = -3.25f; along <= 2.45f; along += 0.1f) {
                const Vector3 point = player->LocalToWorldPosition({across, 0, along});
                depth = std::max(depth, std::min({point.X + 2, 2 - point.X, point.Z - 4, 8 - point.Z}));
            }
        return depth;
    }

    /// Holds the drag, checking every frame that nothing of the footprint enters the box.
    void Drive(Vector2 drag, int frames) {
        Press(Anchor);
        MoveTo(Anchor + drag);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            ASSERT_LT(Depth(), 0.02f) << "frame " << frame << " at " << player->Position().ToString();
        }
        Release();
    }

    Ref<Player> player;
};

TEST_F(SolidGround, TheWholeFootprintStaysOffHeadOnAtAnAngleAndSideways) {
    struct Case {
        Vector3 start, forward;
        Vector2 drag;
        Vector3 end;  ///< Resting against the box.
        float tolerance;
    };
    for (const auto& [start, forward, drag, end, tolerance] :
         {Case{{0, 0, -2}, {0, 0, 1}, {0, 200}, {0, 0, 4 - 2.45f}, 0.05f},  // Nose flush with the near face.
          Case{{-6, 0, 6}, {1, 0, 0}, {200, 0}, {-2 - 2.45f, 0, 6}, 0.06f},
          Case{{0, 0, 12}, {0, 0, -1}, {0, -200}, {0, 0, 8 + 2.45f}, 0.05f},
          // Glancing, it slides along the face and past the corner, staying on its side.
          Case{{-1, 0, -2}, {0, 0, 1}, {200, 200}, {11.8f, 0, 10.8f}, 1},
          // Past the near face, just off it.
          Case{{-6, 0, 3.1f}, {1, 0, 0}, {200, -10}, {12, 0, 2.2f}, 0.2f}}) {
        SCOPED_TRACE("from " + start.ToString() + " steering " + drag.ToString());
        PlaceAt(start, forward);
        Drive(drag, 180);
        EXPECT_THAT(player->Position(), IsNear(end, tolerance));

        // It turns and drives off the way it came.
        Drive(-drag, 90);
        EXPECT_GT(Vector3::Distance(player->Position(), end), 3);
        EXPECT_LT(Vector3::Angle(player->Forward(), Vector3(-drag.X, 0, -drag.Y)), 10);
    }
}

TEST_F(SolidGround, APushNearlyHeadOnHoldsTheTrainWhereItMeetsTheFaceAndOnlyAGlancingOneSlides) {
    // Up to the middle of the near face from below, held straight into it or up to 30 degrees off either way: it
    // turns to the push, meets the face and stays there, as a train held against a locked field's gate must.
    for (const float degrees : {0.f, 15.f, -15.f, 25.f, -25.f, 30.f, -30.f}) {
        SCOPED_TRACE(std::to_string(degrees) + " degrees off");
        const float angle = degrees * Mathf::Deg2Rad;
        PlaceAt({-2 * std::sin(angle), 0, 0}, {0, 0, 1});
        Drive(Vector2(std::sin(angle), std::cos(angle)) * 200, 60);
        const Vector3 met = player->Position();
        Drive(Vector2(std::sin(angle), std::cos(angle)) * 200, 120);
        EXPECT_LT(Vector3::Distance(player->Position(), met), 0.2f);
        // The nose, which the gate sees, within its reach of the face.
        EXPECT_GT(player->LocalToWorldPosition({0, 0, 2.2f}).Z, 4 - 0.4f - 0.25f);
    }
    // Glancing, 45 degrees off, it slides along the face; nearly head-on, it slides round a corner that it is caught
    // on.
    for (const auto& [start, drag] : {std::pair{Vector3(-2, 0, 0), Vector2(200, 200)}, {{2.2f, 0, 0}, {30, 200}}}) {
        SCOPED_TRACE("steering " + drag.ToString());
        PlaceAt(start, {0, 0, 1});
        Drive(drag, 180);
        EXPECT_GT(player->PositionZ(), 8);
    }
}

TEST_F(SolidGround, ATrainAlongsideTurnsByBackingAwayOrSlidingClearAndNeverSticks) {
    // Parallel to the near face, 0.1 off it, steered every way: into it, away, and back along it.
    for (const Vector2 drag : {Vector2(0, 200), Vector2(0, -200), Vector2(-200, 0), Vector2(-100, 200)}) {
        SCOPED_TRACE("steering " + drag.ToString());
        PlaceAt({0, 0, 3.1f}, {1, 0, 0});
        Drive(drag, 120);
        const Vector3 way = Vector3(drag.X, 0, drag.Y).Normalized();
        EXPECT_LT(Vector3::Angle(player->Forward(), way), 10);
        EXPECT_GT(Vector3::Distance(player->Position(), {0, 0, 3.1f}), 1.5f);
    }
    // Facing into the box: it ends nosed in, flush.
    PlaceAt({0, 0, 3.1f}, {1, 0, 0});
    Drive({0, 200}, 120);
    EXPECT_NEAR(player->PositionZ(), 4 - 2.45f, 0.05f);
}

TEST_F(SolidGround, WhateverWayATurnFindsClearItStaysInItsBox) {
    // Alongside the near face with the box's edge just behind it, and then by the box's side, steered every way.
    const auto control = player->Control.As<PlayerControlOmnidirectional>();
    for (const auto& [start, low, high] : {std::tuple{Vector3(0, 0, 3.1f), Vector3(-30, 0, 3), Vector3(30, 0, 30)},
                                           {Vector3(-2.9f, 0, 6), Vector3(-3, 0, -30), Vector3(30, 0, 30)}}) {
        control->ClampMinPos = low;
        control->ClampMaxPos = high;
        for (const Vector2 drag : {Vector2(0, 200), Vector2(0, -200), Vector2(200, 0), Vector2(-200, 0)})
            for (const Vector3 forward : {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(0, 0, -1)}) {
                SCOPED_TRACE("from " + start.ToString() + " facing " + forward.ToString() + " steering " +
                             drag.ToString());
                PlaceAt(start, forward);
                if (Depth() > 0) continue;
                Press(Anchor);
                MoveTo(Anchor + drag);
                for (int frame = 0; frame < 90; ++frame) {
                    RunFrames();
                    const Vector3 at = player->Position();
                    ASSERT_TRUE(Maths::MathUtil::Clamp(at, low, high) == at)
                        << "frame " << frame << " at " << at.ToString();
                }
                Release();
            }
    }
}

TEST_F(SolidGround, APlayerInsideMovesFreelyAndOnlyThePositionCountsWithoutASize) {
    PlaceAt({0, 0, 6}, {0, 0, 1});
    Steer({200, 0}, 30);
    EXPECT_NEAR(player->PositionX(), 2.9f, 0.11f);

    player->Control.As<PlayerControlOmnidirectional>()->SolidSize = Vector3::Zero();
    PlaceAt({0, 0, 0}, {0, 0, 1});
    Steer({0, 200}, 90);
    EXPECT_NEAR(player->PositionZ(), 4, 0.11f);

    // Inside, where the ground ends, it turns but stays, as one outside does.
    BuildGround();
    const auto control = player->Control.As<PlayerControlOmnidirectional>();
    control->SolidSize = {1.6f, 1.6f, 5.7f};
    control->ClampPosWithLayer = true;
    control->WalkLayer = LayerMask::Of(9);
    PlaceAt({0, 0, 4.95f}, {1, 0, 0});
    Steer({0, 200}, 30);
    EXPECT_NEAR(player->PositionZ(), 4.95f, 1e-3f);
    EXPECT_LT(Vector3::Angle(player->Forward(), {0, 0, 1}), 5);
}

TEST_F(PlayerTest, AMovingAnchorTrailsTheFinger) {
    const auto player = BuildPlayer("PlayerControlOmnidirectional: { FixedStartPoint: false, ClampPosQuad: true, "
                                    "ClampMinPos: -9, ClampMaxPos: 9 }");
    Steer({250, 0}, 1);

    // Still right of where it came down, but left of the anchor, which is now at 150.
    MoveTo(Anchor + Vector2(140, 0));
    RunFrames(9);
    EXPECT_NEAR(player->PositionX(), 0.1f - 1, 1e-3f);
}

TEST_F(PlayerTest, LosingInputForgetsTheTouchAndRestingStopsTheBody) {
    const auto player =
        BuildPlayer("PlayerControlOmnidirectional: { ClampPosQuad: true, ClampMinPos: -9, ClampMaxPos: 9 }");
    Steer({100, 0}, 10);
    player->Move->DisableMove(true);
    player->Move->EnableMove();
    RunFrames(10);
    EXPECT_NEAR(player->PositionX(), 1, 1e-3f);

    player->Rigidbody->SetVelocity({3, 0, 0});
    RunFrames();
    EXPECT_EQ(player->Rigidbody->Velocity(), Vector3::Zero());

    DestroyImmediate(player->Rigidbody);
    RunFrames();  // A player without a body logs no error.
}

// A page that holds the train a while after it goes, as the seed shop does while it loads, took the press that came
// meanwhile: the train did nothing until the finger was lifted and pressed again.
TEST_F(PlayerTest, AFingerThatCameDownWhileInputWasOffSteersFromThereOnceItIsBack) {
    const auto player =
        BuildPlayer("PlayerControlOmnidirectional: { ClampPosQuad: true, ClampMinPos: -9, ClampMaxPos: 9 }");
    player->Move->DisableMove(true);
    Steer({100, 0}, 10);
    EXPECT_EQ(player->PositionX(), 0);
    player->Move->EnableMove();
    RunFrames(10);
    EXPECT_NEAR(player->PositionX(), 1, 1e-3f);

    // A tap meanwhile, as on the button that closed the page, leaves nothing to follow.
    Release();
    player->Move->DisableMove(true);
    Click(Anchor + Vector2(100, 0));
    MoveTo(Anchor);
    player->Move->EnableMove();
    RunFrames(10);
    EXPECT_NEAR(player->PositionX(), 1, 1e-3f);
}

TEST_F(PlayerTest, RunsAlongThePathAndNeverLeavesItsLane) {
    const auto player = BuildRunner();
    const auto model = player->Render->RenderTrans;

    Steer({100, 0}, 29);
    EXPECT_NEAR(player->PositionZ(), 3, 1e-3f);
    EXPECT_NEAR(model->LocalPosition().X, 0.5f, 1e-3f);
    MoveTo(Anchor + Vector2(-290, 0));
    EXPECT_NEAR(model->LocalPosition().X, -1, 1e-3f);
    EXPECT_LT(Mathf::DeltaAngle(0, model->LocalEulerAngles().Y), -4);
}

TEST_F(PlayerTest, BouncesBackOnceAndThenRunsOn) {
    const auto player = BuildRunner();
    player->Move->AutoMovePath(10, 0.73f);
    RunSeconds(1);
    ASSERT_NEAR(player->PositionZ(), 10, 1e-3f);

    player->Move->NotAllowMoveBounce();
    RunFrames(10);
    EXPECT_EQ(player->Move->MoveSpeedActually(), 0);
    player->Move->NotAllowMoveBounce();
    RunSeconds(1);
    EXPECT_NEAR(player->PositionZ(), 9, 1e-3f);
    EXPECT_EQ(player->RendererTrans->LocalPosition().Z, 0);
    EXPECT_EQ(player->Move->MoveSpeedActually(), 6);
}

TEST_F(PlayerTest, ANewRunCallsABounceOff) {
    const auto player = BuildPlayer();
    player->Move->NotAllowMoveBounce();
    RunFrames(10);
    player->Init();

    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        ASSERT_EQ(player->RendererTrans->LocalPosition().Z, 0);
        ASSERT_EQ(player->Move->MoveSpeedActually(), 6);
    }
}

TEST_F(PlayerTest, ItsToolSlowsItOnlyOnABlockThatItWorks) {
    const auto player = BuildPlayer();
    const auto train = player->Render->Train = Spawn<Train>();
    train->CurrentTool = Spawn<TrainToolDefault>();
    train->CurrentTool->PhaseType = WorldBlockPhaseType::Ore;
    EXPECT_EQ(player->Move->MoveSpeedActually(), 6);
    const auto block = Spawn<WorldMapBlock>();
    train->BlockList.Add(block);
    EXPECT_EQ(player->Move->MoveSpeedActually(), 6) << "a block in no phase";
    block->PhaseInstance = Spawn<BlockSeed>();
    block->PhaseInstance->PhaseType = WorldBlockPhaseType::Ore;
    EXPECT_EQ(player->Move->MoveSpeedActually(), 3);

    // A building's pad, where the drill that it used last works nothing.
    block->PhaseInstance->PhaseType = WorldBlockPhaseType::Building;
    EXPECT_EQ(player->Move->MoveSpeedActually(), 6);
}

TEST_F(PlayerTest, SwitchingControlReachesEveryPart) {
    const auto player = BuildPlayer("PlayerControlEmpty:\n  PlayerControlOmnidirectional: { Enabled: false }");
    const auto empty = player->Control;
    player->SwitchControl(PlayerControlMode::Omnidirectional);
    EXPECT_FALSE(empty->Enabled());
    EXPECT_TRUE(player->Move->Control->Enabled());
    EXPECT_EQ(player->Move->Control->ControlMode(), PlayerControlMode::Omnidirectional);
}

TEST_F(PlayerTest, FailingPutsTheCoinsBackAndWinningKeepsThem) {
    const auto player = BuildPlayer();
    player->State->IsPlayer = false;  // So that the phase stays.

    for (const auto& [end, coins] : {std::pair{&Player::Lose, 100}, {&Player::Die, 100}, {&Player::Win, 130}}) {
        player->Init();
        player->Buff->AddBuff<BuffInvincible>(10);
        SetCoins(130);
        (*player.*end)();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(player->IsDie(), end == &Player::Die);
        EXPECT_FALSE(player->State->EnableInput);
        EXPECT_FALSE(player->State->IsInvincible);
    }

    player->Init();
    AppManager::Ins()->GamePhase = GamePhaseType::Ready;
    player->Die();
    EXPECT_TRUE(player->IsAlive());
}

TEST_F(PlayerTest, WearsTheLastRankThatItsPointsReach) {
    for (const char* name : {"Low", "High", "Middle"}) Define(std::string("Test/") + name, "Tag: Model");
    WriteAsset("Setting/PlayerSetting.yaml", "PlayerDatas: [{ Point: 0 }, { Point: 10 }, { Point: 5 }]");
    WriteAsset("Setting/AvatarSetting.yaml", "Datas: [{ Templates: [Test/Low, Test/High, Test/Middle] }]");
    const auto player = BuildPlayer();

    player->State->ChangePoint(12);
    EXPECT_THAT(player->Render->RenderInstance->Name(), testing::StartsWith("Middle"));
    player->State->ChangePoint(-20);
    EXPECT_EQ(player->State->Point, 0);
    EXPECT_THAT(player->Render->RenderInstance->Name(), testing::StartsWith("Low"));
    EXPECT_EQ(player->Render->RenderTrans->ChildCount(), 1);
}

TEST_F(PlayerTest, ABuffAddedAgainLastsLongerButActsOnce) {
    const auto player = BuildPlayer();
    player->Buff->AddBuff<BuffShift>(1, {List<float>{0.5f}});
    RunSeconds(0.4f);
    player->Buff->AddBuff<BuffShift>(1, {9});
    player->Buff->AddBuff(&TypeOf<Player>(), 1);
    EXPECT_EQ(player->Buff->BuffManager.BuffList.Count(), 1);

    AppManager::Ins()->GamePhase = GamePhaseType::Pause;
    RunSeconds(3);
    AppManager::Ins()->GamePhase = GamePhaseType::Gaming;
    RunSeconds(1.5f);
    EXPECT_EQ(player->Move->MoveSpeedActually(), 9);
    RunSeconds(0.2f);
    EXPECT_FALSE(player->Buff->HasBuff<BuffShift>());
    player->Buff->StopAll();
    EXPECT_EQ(player->Move->MoveSpeedActually(), 6);

    player->Buff->AddBuff<BuffShift>(1, {2});
    EXPECT_EQ(player->Buff->GetBuff<BuffShift>()->RemainTime(), 1);
    EXPECT_EQ(player->Move->MoveSpeedActually(), 18);
}

}  // namespace

}  // namespace Tavo::Game
