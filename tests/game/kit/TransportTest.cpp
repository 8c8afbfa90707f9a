/*
 * Conveyors, tracks, point groups and tire marks are run over simulated time and compared with
 * distances worked out by hand. The fixture builds a conveyor, a three-point track and a car from
 * descriptions, and the conveyor comes back with Init already done. Tracks need Init, called
 * directly or through their manager, before a mover follows them. Wheels and marks react to how
 * far things moved since the frame before, so those tests run a frame first to settle the starting
 * position.
 */
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/tween/core/players/VeloraPlayer.h"
#include "game/kit/transport/TireTrackGenerator.h"
#include "game/kit/transport/TrackMover.h"
#include "game/kit/transport/TransPointGroup.h"
#include "game/kit/transport/Transporter.h"
#include "game/kit/transport/WheelManager.h"
#include "tests/support/DebugShapes.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

using testing::ElementsAre;

class TransportTest : public Testing::SmallSceneTest {
protected:
    /// From x = 0 to 10 at 2 units a second, loaded up to x = 3.
    Ref<Transporter> BuildConveyor() {
        // The belt animation lasts 100 seconds, longer than any run here, so when it stops the
        // conveyor has stopped it.
        const auto conveyor = Build<Transporter>(R"(
Components:
  Transporter: { From: ., To: ./To, StartPos: ./Start, MoveSpeed: 2, TweenTransfer: { Value: . } }
  VeloraPlayer: { Animation: { Duration: 100 } }
Children: [{ Name: To, Position: [10, 0, 0] }, { Name: Start, Position: [3, 0, 0] }])");
        conveyor->Init();
        return conveyor;
    }

    Ref<TrackLine> BuildTriangle() {
        // The sides are 10, 10 and about 14.142 long, and the line closes from C back to A. Only A
        // has the Shift type.
        return Build<TrackLine>(R"(
Components: { TrackLine: { PointList: [./A, ./B, ./C] } }
Children:
  - { Name: A, Components: { TrackPoint: { Type: Shift } } }
  - { Name: B, Position: [10, 0, 0], Components: { TrackPoint: } }
  - { Name: C, Position: [10, 0, 10], Components: { TrackPoint: } })");
    }

    Ref<TireTrackGenerator> BuildCar() {
        return Build<TireTrackGenerator>(R"(
Rotation: [0, 90, 0]
Components:
  TireTrackGenerator: { tireTrackTemplate: Test/Mark, rearLeftWheel: ./L, rearRightWheel: ./R, tireTrackLifetime: 2, fadeDuration: 1 }
  WheelManager: { FrontWheel: ./L, RearWheel: ./R }
Children: [{ Name: L }, { Name: R, Position: [1, 0, 0] }])");
    }
};

TEST_F(TransportTest, PointGroupCollectsNamesAndPicksItsPoints) {
    const auto group = Build<TransPointGroup>(R"(
Components: { TransPointGroup: }
Children:
  - { Position: [1, 0, 0], Children: [{ Position: [1, 0, 0] }] }
  - { Active: false }
  - { Position: [9, 0, 0] })");
    // Nested points are listed right after their parent, in world positions, and the inactive
    // child is skipped.
    ASSERT_THAT(group->GetPositionList(), ElementsAre(Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(9, 0, 0)));
    EXPECT_EQ(group->PointList[2]->Name(), "Point_03");
    // Indices out of range are clamped to the first and last point.
    EXPECT_EQ((*group)[-5].X, 1);
    EXPECT_EQ((*group)[99].X, 9);
    // Asking for more points than there are gives each one once.
    EXPECT_THAT(group->GetRandPoints(7), testing::UnorderedElementsAreArray(group->PointList));
    // The two nearest to x = 8 are at 9 and 2, so the point at 1 must not be drawn. The choice is
    // random, hence the repeats.
    for (int draw = 0; draw < 20; ++draw) EXPECT_GT(group->GetNearestRandomPosition({8, 0, 0}, 2).X, 1);

    const Ref<Transform> point = group->PointList[0];
    group->Clear();
    RunFrames();
    EXPECT_FALSE(point);
    // An empty group answers with the zero vector.
    EXPECT_EQ((*group)[0], Vector3());
}

TEST_F(TransportTest, GuidesMarkPointsAndSlotsWithSolidCubes) {
    const auto group = Build<TransPointGroup>(R"(
Components: { TransPointGroup: { GizmosSize: 2 } }
Children: [{ Position: [1, 0, 0] }, { Position: [5, 0, 0] }])");
    group->OnDrawGuides();
    EXPECT_EQ(Testing::LinesIn(Color::Green()), 2 * 12);
    // A cube of edge 2 has six faces of 4 square units, and there are two cubes.
    EXPECT_NEAR(Testing::FilledArea({0, 0.35f, 0, 0.35f}), 2 * 6 * 4, 1e-4f);

    const auto conveyor = BuildConveyor();
    // With no points both sides of the area check would be zero and it would pass without testing
    // anything.
    ASSERT_GT(conveyor->PointList.Count(), 0);
    conveyor->OnDrawGuides();
    EXPECT_NEAR(Testing::FilledArea(Color::Red()), conveyor->PointList.Count() * 6 * 0.25f, 1e-4f) << "cubes of 0.5";
}

TEST_F(TransportTest, ConveyorCarriesItsRidersReleasesThemAndPauses) {
    const auto conveyor = BuildConveyor();
    const auto belt = conveyor->TweenTransfer.Value->Animation;
    ASSERT_EQ(conveyor->PointList.Count(), 6);

    List<Ref<EntityBase>> riders;
    List<int> arrived;
    // The index is captured by value because the callback runs on arrival, long after the loop has
    // moved on.
    for (int i = 0; i < 4; ++i) conveyor->Transfer(riders.Add(Spawn<EmptyEntity>()), [&, i] { arrived.Add(i); });
    EXPECT_EQ(conveyor->EntityList.Count(), 3) << "only three slots lie at or behind the start";
    // Six points less three riders leave three free ones.
    EXPECT_TRUE(conveyor->HasEmptyPoint(3));
    EXPECT_FALSE(conveyor->HasEmptyPoint(4));

    RunFrames(60);
    EXPECT_TRUE(belt->IsPlaying());
    EXPECT_NEAR(riders[0]->PositionX(), 5, 0.01);
    // The riders start at x = 3, 1.5 and 0, and one second adds 2 units to each.
    EXPECT_NEAR(riders[1]->PositionX(), 3.5, 0.01);

    RunSeconds(6);
    EXPECT_THAT(arrived, ElementsAre(0, 1, 2));
    // The last rider needs 5 seconds from 0 to 10, after which the conveyor pauses. The first has
    // then gone 10 units from x = 3, so it was carried on after its own arrival.
    EXPECT_NEAR(riders[0]->PositionX(), 13, 0.05);
    EXPECT_FALSE(conveyor->IsRunning);
    EXPECT_FALSE(belt->IsPlaying());
}

TEST_F(TransportTest, ConveyorPausesWhenItsRiderIsDestroyed) {
    const auto conveyor = BuildConveyor();
    const auto rider = Spawn<EmptyEntity>();
    conveyor->Transfer(rider);
    RunFrames(5);
    ASSERT_TRUE(conveyor->IsRunning);
    // The rider goes without ever arriving, so the conveyor has to notice the dead reference
    // itself or it would run on for nobody.
    DestroyImmediate(rider->GetSceneObject());
    RunFrames();
    EXPECT_FALSE(conveyor->IsRunning);
}

TEST_F(TransportTest, MoverFollowsItsTrackAndReportsEveryLap) {
    const auto track = BuildTriangle();
    const auto manager = Spawn<TrackManager>();
    manager->TrackLineList = {track};
    manager->Init();
    EXPECT_NEAR(track->Distance, 34.142, 0.001);
    // The first side runs along +X, and this is the unit vector at right angles to it on the
    // ground.
    EXPECT_THAT((*track)[0]->VerticalLine, IsNear(Vector3(0, 0, -1)));

    const auto mover = Spawn<TrackMover>();
    int laps = 0;
    mover->OnCompleteTurn = [&] { ++laps; };
    manager->SetLine(mover, 0);
    // Ten units reach B and the other five lead halfway towards C. The directions of the sides
    // after B and after C are blended there.
    mover->MoveDistance(15);
    EXPECT_THAT(mover->Position(), IsNear(Vector3(10, 0, 5)));
    EXPECT_THAT(mover->Forward(), IsNear(Vector3::Left())) << "midway between (0, 0, 10) and (-10, 0, -10)";
    // Backing up to 14 stays on the side that starts at B, so the index does not change.
    mover->MoveDistance(-1);
    EXPECT_EQ(mover->PointIndex, 1);

    mover->MoveDistance(30);
    mover->Move(5, 10);
    EXPECT_EQ(laps, 2);
    EXPECT_NEAR(mover->Distance, 11.716, 0.001);
    mover->SetToPoint(track->PointList[2]->Data);
    EXPECT_EQ(mover->Position(), Vector3(10, 0, 10));
}

TEST_F(TransportTest, CurvedTrackStartsOnItsSecondPoint) {
    const auto track = BuildTriangle();
    track->IsCurve = true;
    track->Init();
    // Ten samples stand for each of the three sides.
    ASSERT_EQ(track->Count(), 30);
    EXPECT_THAT((*track)[0]->Position, IsNear(Vector3(10, 0, 0)));
    // Halfway from B to C a Catmull-Rom curve weighs the points by -1, 9, 9 and -1 sixteenths.
    // With A as both outer neighbours, x is 180 / 16 and z is 90 / 16.
    EXPECT_THAT((*track)[5]->Position, IsNear(Vector3(11.25f, 0, 5.625f)));
    EXPECT_EQ((*track)[9]->Type, TrackPointType::Shift);
    EXPECT_EQ((*track)[10]->Type, TrackPointType::Normal);
}

TEST_F(TransportTest, AStepOfOneHundredThousandthSpinsTheWheels) {
    const auto car = Build<WheelManager>(R"(
Components: { WheelManager: { FrontWheel: ./F, RearWheel: ./R } }
Children: [{ Name: F }, { Name: R }])");
    RunFrames();
    car->GetTransform()->SetPosition({1e-5f, 0, 0});
    RunFrames();
    EXPECT_GT(car->FrontWheel->LocalEulerAngles().X, 0) << "a squared step of 9.9999994e-11 is movement";
    // This frame lets the spin end, so the two readings after it compare a car at rest.
    RunFrames();
    const float still = car->FrontWheel->LocalEulerAngles().X;
    RunFrames();
    EXPECT_EQ(car->FrontWheel->LocalEulerAngles().X, still);
}

TEST_F(TransportTest, MovingCarSpinsItsWheelsAndLeavesMarksThatFade) {
    WriteAsset("Test/Tread.yaml", "Shader: Shader/Lit");
    Define("Test/Mark", "Components: { TireTrack: , MeshRenderer: { SharedMaterials: [Test/Tread] } }");
    const auto car = BuildCar();
    RunFrames();
    car->SetPositionX(1.2f);
    RunFrames(3);
    // Three frames ran but the car moved in only one of them, so the wheels turned once.
    EXPECT_NEAR(car->rearLeftWheel->LocalEulerAngles().X, 6, 0.01) << "one frame's spin";

    const auto marks = Scene::FindAllOfType<TireTrack>();
    ASSERT_EQ(marks.Count(), 2);
    // With the car turned by 90 degrees the right wheel is offset along Z, so both marks have the
    // same x and it does not matter which one comes first.
    const auto mark = marks[0];
    EXPECT_NEAR(mark->PositionX(), 1.2, 0.001);
    EXPECT_NEAR(mark->EulerAnglesY(), 90, 0.01);
    RunSeconds(1.45f);
    // Of the lifetime of 2 seconds the last one is the fade; about 1.5 seconds in, the alpha is
    // halfway down.
    EXPECT_NEAR(mark->Renderer->Material()->Color().A, 0.5, 0.06);
    RunSeconds(0.6f);
    EXPECT_FALSE(mark->GetSceneObject()->ActiveSelf());

    car->SetPositionX(2);
    RunFrames();
    // A new mark reuses the old object, so its alpha must be set back to 1.
    EXPECT_TRUE(mark->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(mark->Renderer->Material()->Color().A, 1);
}

TEST_F(TransportTest, MarkWithoutARendererIsReportedWhenItShouldFade) {
    Define("Test/Mark", "Components: { TireTrack: }");
    const auto car = BuildCar();
    RunFrames();
    // Only one wheel moves, so one mark is laid. It starts to fade after a second, and the fading
    // frames that follow must not repeat the error.
    car->rearLeftWheel->Translate({1, 0, 0});
    RunSeconds(1.2f);
    EXPECT_THAT(TakeErrors(), ElementsAre("TireTrack object is missing Renderer component."));
}

}  // namespace

}  // namespace Tavo::Game
