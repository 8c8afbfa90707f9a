/*
 * Checks steering, following and navigation mesh baking in small scenes built from text, and then
 * all of them together in a ready-made yard. Detectors score the directions around a navigator,
 * which turns the scores into one direction to move in; followers chase a target directly or along
 * the route it took. The baker keeps its lent sources, its points, its centre and its busy flag in
 * static members, so they are shared by all bakers in a scene. Enabling a baker lends its sources,
 * a bake collects them, and the points can be drawn from afterwards.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Terrain.h"
#include "engine/physics/3d/Physics.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/frame/Tasks.h"
#include "game/kit/navigation/Detector.h"
#include "game/kit/navigation/DynamicNavMeshBaker.h"
#include "game/kit/navigation/Follower.h"
#include "game/kit/navigation/Navigator.h"
#include "game/kit/navigation/PathFollower.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {
namespace {

using Baker = DynamicNavMeshBaker;

class NavigationTest : public Testing::SmallSceneTest {
protected:
    NavigationTest() { Resources::AddFolder(Testing::GameTest::SmallContent); }

    /// A crate of unit depth whose near face lies `distance` from the origin, that way.
    void PlaceCrate(Vector3 direction, float distance) {
        // Half the crate's depth is added, so at a distance of 5 its centre lies at 5.5 and its
        // near face at 5.
        const Vector3 center = direction * (distance + 0.5f);
        Build<Transform>(
            fmt::format("{{ Position: [{}, 0, {}], Components: {{ BoxCollider: {{ Size: [3, 2, 1] }} }} }}", center.X,
                        center.Z))
            ->SetForward(direction);
    }

    /// A navigator at the origin, facing +z, that scores with the one detector given.
    Ref<Navigator> BuildNavigator(std::string_view detector, int count = 8) {
        return Build<Navigator>(
            fmt::format("Components: {{ Navigator: {{ DetectorCount: {}, DetectorList: [{}] }} }}", count, detector));
    }

    /// Ground of that size whose near-left corner lies at that spot, lent to a baker of its own.
    Ref<Baker> BuildGround(Vector3 corner, float size) {
        return Build<Baker>(fmt::format(R"(
Position: [{}, {}, {}]
Components:
  Terrain: {{ Data: {{ Size: [{}, 1, {}], Heights: [[0, 0], [0, 0]] }} }}
  DynamicNavMeshBaker: {{ Terrains: [.] }})",
                                        corner.X, corner.Y, corner.Z, size, size));
    }

    static List<float> Scores(const Navigator& navigator) {
        List<float> scores;
        // The value is worked out on the call, so a change to the detectors or the scene shows
        // here without running a frame.
        for (const auto& group : navigator.DetectorGroupList) scores.Add(group->GetValue());
        return scores;
    }
};

TEST_F(NavigationTest, ProbesFanOutFromForwardAndAreScoredByWhatTheirRaysMeet) {
    for (const Vector3 direction : {Vector3::Forward(), Vector3::Right(), Vector3::Back(), Vector3::Left()})
        PlaceCrate(direction, 5);
    const auto path = BuildNavigator("{ Class: PathDetector, Layer: [Default], Weight: 2 }", 4);
    ASSERT_EQ(path->DetectorGroupList.Count(), 4);
    const List<Vector3> expected{Vector3::Forward(), Vector3::Right(), Vector3::Back(), Vector3::Left()};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Vector3::Approximately(path->DetectorGroupList[i]->Direction, expected[i]));
    // Ahead, to the side and behind score 1, 0.5 and 0, each counted twice.
    EXPECT_THAT(Scores(*path), testing::Pointwise(testing::FloatNear(1e-5f), {2.0f, 1.0f, 0.0f, 1.0f}));

    const auto obstacle = BuildNavigator("{ Class: ObstacleDetector, Layer: [Default] }", 4);
    EXPECT_THAT(Scores(*obstacle), testing::Each(testing::FloatNear(0.5f, 1e-4f)));
    const auto blind = BuildNavigator("{ Class: PathDetector, Layer: [Item] }", 4);
    // Nothing in the scene lies on the Item layer, so the rays meet nothing and score 0. The
    // detector added next then accounts for the whole 0.5.
    EXPECT_THAT(Scores(*blind), testing::Each(0.0f));
    const auto added = MakeShared<ObstacleDetector>();
    added->Layer = LayerMask::Of(Layers::Default);
    blind->DetectorList.Add(added);
    EXPECT_THAT(Scores(*blind), testing::Each(testing::FloatNear(0.5f, 1e-4f))) << "the groups share the list";
}

TEST_F(NavigationTest, NavigatorPointsAwayFromAnObstacleAndRestsWhenNothingIsNear) {
    const auto navigator = BuildNavigator("{ Class: ObstacleDetector, Layer: [Default] }");
    RunFrames();
    EXPECT_EQ(navigator->Direction, Vector3::Zero());
    EXPECT_FALSE(navigator->Movable);

    PlaceCrate(Vector3::Forward(), 5);
    RunFrames();
    EXPECT_NEAR(navigator->DetectorGroupList[0]->GetValue(), 0.5f, 1e-4f);
    // The crate is 3 wide and the next probes point 45 degrees aside, so they pass it by. The one
    // hit, ahead, pushes the navigator straight back.
    EXPECT_TRUE(Vector3::Approximately(navigator->Direction, Vector3::Back()));
    EXPECT_TRUE(navigator->Movable);

    navigator->Disable();
    PlaceCrate(Vector3::Back(), 5);
    RunFrames();
    EXPECT_TRUE(navigator->Movable) << "a navigator that does not run keeps its last answer";
    // Switching the object off and on starts the navigator again. The crates lie 5 units ahead and
    // 5 behind, so their pushes are equal and opposite and add up to nothing.
    navigator->GetSceneObject()->SetActive(false);
    navigator->GetSceneObject()->SetActive(true);
    RunFrames();
    EXPECT_FALSE(navigator->Movable) << "it runs again from its activation, and the crates cancel out";
}

TEST_F(NavigationTest, FollowerRunsFasterFarAwayAndLandsOnItsTarget) {
    const auto target = Build<Transform>("Position: [0, 0, 20]");
    const auto follower = Build<Follower>("Components: { Follower: { Mode: Speed, Speed: 2, MaxDistance: 10 } }");
    RunFrames();
    EXPECT_EQ(follower->PositionZ(), 0) << "not active";

    follower->Follow(target);
    RunFrames(4, 0.25f);
    // One second at 3 units a second: the target is further off than MaxDistance, which raises the
    // speed of 2 by half.
    EXPECT_NEAR(follower->PositionZ(), 3, 1e-4f);
    target->SetPosition({0, 0, 7});
    RunFrames(4, 0.25f);
    // Now 4 units away, it moves at its plain speed, from 3 to 5 in one second.
    EXPECT_NEAR(follower->PositionZ(), 5, 1e-4f);
    EXPECT_FALSE(follower->CheckCaught());
    // In 1.5 seconds it could cover 3 units but just 2 are left, so it has to stop on the target
    // and not run past it.
    RunFrames(6, 0.25f);
    EXPECT_EQ(follower->Position(), target->Position());
    follower->CaughtDistance = 0.1f;
    EXPECT_TRUE(follower->CheckCaught());
}

TEST_F(NavigationTest, EasingFollowersKeepTheirGapAndTheirHeightAsTheirModeSays) {
    const auto target = Build<Transform>("{ Position: [4, 6, 10], Rotation: [0, 90, 0] }");
    struct Case {
        const char* Fields;
        Vector3 Goal;     // after easing all the way
        Vector3 Forward;  // the way it faces
    };
    const Vector3 toTarget = Vector3(4, 6, 10).Normalized();
    // A LerpSpeed of 100 covers the whole way in a single frame, and 0 none of it, though the
    // follower still turns. The gap of 2 is normally measured along the line from the follower to
    // the target. KeepDirection measures it behind the target instead, which faces +x, hence x = 4
    // - 2, and copies its facing. DistanceZ holds the gap in z alone and keeps the follower's own
    // height, while its facing comes from where it stood before the move.
    for (const auto& [fields, goal, forward] : {
             Case{"Mode: Distance, KeepDistance: 2, LerpSpeed: 100", Vector3(4, 6, 10) - toTarget * 2, toTarget},
             Case{"Mode: Distance, KeepDistance: 2, LerpSpeed: 100, KeepDirection: true", {2, 6, 10}, Vector3::Right()},
             Case{"Mode: DistanceZ, KeepDistance: 2, LerpSpeed: 100", {4, 0, 8}, toTarget},
             Case{"Mode: Distance, KeepDistance: 2, LerpSpeed: 0", {0, 0, 0}, toTarget},
         }) {
        const auto follower = Build<Follower>(fmt::format("Components: {{ Follower: {{ {} }} }}", fields));
        follower->Follow(target);
        RunFrames();
        EXPECT_THAT(follower->Position(), IsNear(goal, 1e-4f)) << fields;
        EXPECT_THAT(follower->Forward(), IsNear(forward, 1e-4f)) << fields;
        follower->StopFollow();
    }
}

TEST_F(NavigationTest, PathFollowerTrailsAlongTheWayItsTargetTook) {
    const auto target = Build<Transform>("Position: [0, 0, 0]");
    const auto trailer = Build<PathFollower>(
        "{ Position: [9, 9, 9], Components: { PathFollower: { Mode: RemainDistance, FollowDistance: 3, MaxDistance: "
        "20, KeepForward: true } } }");
    trailer->Target = target;
    RunFrames();
    EXPECT_EQ(trailer->Position(), Vector3::Zero()) << "a route of one point";

    // Four units north, then two east: three back along that lies a unit short of the corner.
    for (int step = 1; step <= 6; ++step) {
        target->SetPosition(step <= 4 ? Vector3(0, 0, static_cast<float>(step)) : Vector3(step - 4.0f, 0, 4));
        RunFrames();
    }
    // The route is 6 long. Two of the three units back lead to the corner at (0, 0, 4) and the
    // third leads down the first leg to z = 3, where the way still points north.
    EXPECT_THAT(trailer->Position(), IsNear(Vector3(0, 0, 3), 1e-4f));
    EXPECT_THAT(trailer->Forward(), IsNear(Vector3::Forward(), 1e-4f));

    trailer->Mode = PathFollowMode::Distance;
    trailer->FollowDistance = 1;
    RunFrames();
    // MaxDistance is 20, so nothing has been dropped from the route and its oldest point is still
    // the origin.
    EXPECT_THAT(trailer->Position(), IsNear(Vector3(0, 0, 1), 1e-4f)) << "measured from the oldest point";
    trailer->Init();
    EXPECT_EQ(trailer->FollowPath.Count(), 0);
}

TEST_F(NavigationTest, BakeBoxIsSnappedToAThousandthOfItsSize) {
    // A thousandth of the box is 1 in x and z and 0.1 in y. The centre is rounded down to such
    // steps, not towards zero: 1.7 becomes 1, 0.05 becomes 0 and -2.3 becomes -3.
    Baker::BakeCenter = Build<Transform>("Position: [1.7, 0.05, -2.3]");
    const Bounds box = Baker::QuantizedBounds();
    EXPECT_THAT(box.Center, IsNear(Vector3(1, 0, -3), 1e-5f));
    EXPECT_EQ(box.Size(), Vector3(1000, 100, 1000));
    // The centre is static and would outlast this test, so it is cleared; without one the box lies
    // around the origin.
    Baker::BakeCenter = nullptr;
    EXPECT_EQ(Baker::QuantizedBounds().Center, Vector3::Zero());
}

TEST_F(NavigationTest, SourcesAreLentWhileTheirBakerIsEnabled) {
    const auto slab =
        Build<MeshFilter>("{ Position: [3, 0, 0], Components: { MeshFilter: { SharedMesh: Small/Wall } } }");
    const auto bare = Build<MeshFilter>("Components: { MeshFilter: }");
    const auto first = Build<Baker>("Components: { DynamicNavMeshBaker: }");
    const auto second = Build<Baker>("Components: { DynamicNavMeshBaker: }");
    for (const auto& baker : {first, second}) {
        // Sources are lent at the moment of enabling, so the list is filled while the baker is
        // off.
        baker->SetEnabled(false);
        baker->MeshFilters = {slab, bare};
        baker->SetEnabled(true);
    }
    const auto ground = BuildGround({0, 0, 0}, 10);
    // Loans are counted, not meshes: two bakers lend the same two filters. That is why switching
    // one baker off must not take the slab from the other.
    EXPECT_EQ(Baker::BakeMeshes.Count(), 4);

    first->SetEnabled(false);
    List<NavMeshBuildSource> sources;
    Baker::Collect(sources);
    // The bare filter is still lent but has no mesh, so it yields no source.
    ASSERT_EQ(sources.Count(), 2) << "the slab, still lent by the second baker, and the ground";
    EXPECT_EQ(sources[0].Mesh, slab->SharedMesh());
    EXPECT_EQ(sources[0].Transform.GetPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(sources[1].Terrain, ground->GetComponent<Terrain>()->Data);

    DestroyImmediate(slab->GetSceneObject());
    // The same list is passed again and comes back with one entry, so Collect replaces what it
    // held.
    Baker::Collect(sources);
    EXPECT_EQ(sources.Count(), 1);
}

TEST_F(NavigationTest, RandomPointsLieOnTheBakedMesh) {
    // Three islands far apart: a triangle mixed from the corners of two would span the water between them.
    for (const float x : {0.0f, 30.0f, 60.0f}) BuildGround({x, 0, 0}, 4);
    Baker::Bake(false);
    // The points are triangle corners, three to a triangle. Three square islands of at least two
    // triangles each make 3 * 2 * 3 = 18.
    ASSERT_GE(Baker::PointCount(), 18);
    EXPECT_EQ(Baker::Points.Count(), Baker::PointCount());
    // An index outside the range is clamped to the first or last point.
    EXPECT_EQ(Baker::GetPointByIndex(-5), Baker::Points.Front());
    EXPECT_EQ(Baker::GetPointByIndex(Baker::PointCount() + 7), Baker::Points.Back());

    for (int draw = 0; draw < 300; ++draw) {
        const Vector3 point = Baker::GetRandomPos();
        const auto onMesh = NavMesh::SamplePosition(point, 0.2f);
        // The surface lies within a cell's height of the triangles that are read back.
        ASSERT_TRUE(onMesh && Vector3::ProjectOnPlane(*onMesh - point, Vector3::Up()).Magnitude() < 0.01f)
            << point.ToString() << (onMesh ? onMesh->ToString() : "none");
    }
    // The middle island spans 30 to 34 in x and its neighbours lie far outside these bounds, so
    // the draw must have stayed on it.
    const Vector3 near = Baker::GetNearRandomPos({31, 0, 1}, 6);
    EXPECT_GT(near.X, 29);
    EXPECT_LT(near.X, 35);
    EXPECT_THROW(Baker::GetNearRandomPos({}, 2), OutOfRangeError);
}

TEST_F(NavigationTest, BackgroundBakeReplacesTheLastSurfaceWhenItIsDone) {
    const auto west = BuildGround({-20, 0, 0}, 6);
    Baker::Bake(false);
    west->GetSceneObject()->SetActive(false);
    BuildGround({20, 0, 0}, 6);

    int done = 0;
    Baker::Bake(true, [&] { ++done; });
    EXPECT_TRUE(Baker::IsBaking);
    Baker::Bake(false, [&] { done += 10; });
    // This is the middle of the western ground, which is already switched off but was part of the
    // last bake.
    EXPECT_TRUE(NavMesh::SamplePosition({-17, 0, 3}, 0.5f)) << "the old surface is walked while the new one bakes";

    // Waiting ends the background work; the frames after it let the result be taken over and the
    // callback run.
    Tasks::WaitForAll();
    RunFrames(2);
    // Had the refused call run its callback too, this would be 11.
    EXPECT_EQ(done, 1) << "the second call was refused";
    EXPECT_FALSE(Baker::IsBaking);
    EXPECT_FALSE(NavMesh::SamplePosition({-17, 0, 3}, 0.5f));
    EXPECT_TRUE(NavMesh::SamplePosition({23, 0, 3}, 0.5f));
    for (const Vector3& point : Baker::Points) EXPECT_GT(point.X, 19);
    EXPECT_TRUE(std::ranges::any_of(LogLines, [](const std::string& line) {
        return line.find("[Bake Async]</color> Complete ") != std::string::npos && line.ends_with("ms");
    }));

    EXPECT_THROW(Baker::Bake(false, [] { throw InvalidOperationError("No room for the crowd."); }),
                 InvalidOperationError);
    EXPECT_FALSE(Baker::IsBaking) << "a callback that throws blocks no later bake";
}

TEST_F(NavigationTest, InTheYardEveryoneReachesWhereTheyAreSent) {
    const auto yard = Build<Transform>("Template: Small/Yard");
    const auto walker = yard->Find("Walker")->GetComponent<NavMeshAgent>();
    const auto chaser = yard->Find("Chaser")->GetComponent<Follower>();
    const auto trailer = yard->Find("Trailer")->GetComponent<PathFollower>();
    const auto scout = yard->Find("Scout")->GetComponent<Navigator>();

    Baker::Bake(false);
    ASSERT_TRUE(walker->SetDestination({-4, 0, 6}));
    chaser->StartFollow();
    float westmost = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        RunFrames();
        westmost = std::min(westmost, walker->GetTransform()->Position().X);
        // The navigator just gives a direction, so the test moves it, at 3 units a second.
        if (scout->Movable) scout->SetPosition(scout->Position() + scout->Direction * 3 * FrameTime);
    }

    EXPECT_LT(westmost, -8) << "round the wall's west end";
    EXPECT_NEAR(Vector3::Distance(walker->GetTransform()->Position(), {-4, 0, 6}), 0.5f, 0.1f);
    EXPECT_TRUE(chaser->CheckCaught());
    const float gap = Vector3::Distance(trailer->Position(), walker->GetTransform()->Position());
    EXPECT_GT(gap, 1.5f);
    // The trailer keeps 2 units along the walker's route. The straight line between them can be
    // shorter where the route bends, but not longer.
    EXPECT_LE(gap, 2.01f);
    // It backs away until the crate, 2.5 units ahead, is nearly out of reach.
    EXPECT_FALSE(scout->Movable);
    EXPECT_NEAR(scout->PositionX(), 16, 1e-3f);
    EXPECT_NEAR(scout->PositionZ(), 2.5f - 6.84f, 0.1f);
}

}  // namespace
}  // namespace Tavo::Game
