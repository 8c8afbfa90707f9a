/*
 * Bakes a navigation mesh from a small walled ground, walks an agent over it, asks it for paths
 * and triangles, and measures splines. The fixture prepares the sources and registers mesh data
 * that is still unbaked; each test that needs a mesh bakes it into that data with a box of its
 * own.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Spline.h"
#include "engine/scene/frame/Tasks.h"
#include "tests/support/EngineTest.h"

using namespace Tavo;

namespace {

struct Navigation : Testing::EngineTest {
    /// Flat ground from 0 to 20, with a wall at z = 10 that leaves a gap beyond x = 15.
    Navigation() {
        const auto ground = MakeShared<TerrainData>();
        ground->Size = {20, 1, 20};
        ground->Heights = {{0, 0}, {0, 0}};
        Sources = {{nullptr, ground}, {Mesh::Quad(), nullptr, Matrix4x4::TRS({7.5f, 1.5f, 10}, {}, {15, 3, 1})}};
        NavMesh::AddData(Data);
        Agent->GetTransform()->SetPosition({2, 0, 2});
    }

    const Bounds Everywhere{{}, {1000, 100, 1000}};
    List<NavMeshBuildSource> Sources;
    // These initialisers run before the constructor's body, which can therefore register Data and
    // move Agent.
    Shared<NavMeshData> Data = MakeShared<NavMeshData>();
    Ref<NavMeshAgent> Agent = Spawn<NavMeshAgent>();
};

}  // namespace

TEST_F(Navigation, AnAgentWalksRoundAWallAndHaltsAtItsStoppingDistance) {
    // Nothing is baked yet, so the destination is refused.
    EXPECT_FALSE(Agent->SetDestination({2, 0, 18}));
    NavMesh::Bake(*Data, {}, Sources, Everywhere);
    Agent->StoppingDistance = 1;
    EXPECT_TRUE(Agent->SetDestination({2, 0, 18}) && Agent->PathPending());

    float rightmost = 0;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        RunFrames();
        rightmost = std::max(rightmost, Agent->GetTransform()->Position().X);
    }
    // The wall ends at x = 15, so the agent must also have kept some clearance from its corner.
    EXPECT_GT(rightmost, 15.2f);
    EXPECT_LE(Agent->RemainingDistance(), 1);
    EXPECT_NEAR(Vector3::Distance(Agent->GetTransform()->Position(), {2, 0, 18}), 1, 0.05f);
}

TEST_F(Navigation, ABackgroundBakeKeepsToItsBox) {
    const auto operation = NavMesh::BakeAsync(Data, {}, Sources, Bounds::MinMax({0, -5, 0}, {8, 5, 20}));
    Tasks::WaitForAll();
    // The work is done, but its result is only put in place by the next frame.
    EXPECT_TRUE(NavMesh::CalculateTriangulation().Indices.IsEmpty());
    RunFrames();
    ASSERT_TRUE(operation->IsDone);

    const NavMeshTriangulation triangulation = NavMesh::CalculateTriangulation();
    // Without this, the loop below could pass over an empty list.
    ASSERT_GE(triangulation.Areas.Count(), 4);
    for (const int index : triangulation.Indices) EXPECT_LE(triangulation.Vertices[index].X, 8);
    // The gap lies outside the box, so the way ends at the wall.
    EXPECT_NEAR(NavMesh::CalculatePath({2, 0, 2}, {2, 0, 18}).Back().Z, 9.3f, 0.5f);
    EXPECT_TRUE(NavMesh::CalculatePath({NAN, 0, 2}, {2, 0, 18}).IsEmpty());
}

TEST_F(Navigation, ABoxThinnerThanACellBakesNothing) {
    NavMesh::Bake(*Data, {}, Sources, Bounds::MinMax({0, -5, 5}, {20, 5, 5.01f}));
    EXPECT_FALSE(Data->Baked);
    EXPECT_THROW(NavMesh::Bake(*Data, {.AgentRadius = NAN}, Sources, Everywhere), ArgumentError);
}

TEST_F(Navigation, SplinesAreMeasuredAndTravelledByDistance) {
    const auto spline = Spawn<Spline>();
    spline->GetTransform()->SetPosition({0, 5, 0});
    // World points are unaffected by the transform's height of 5.
    spline->SetWorldPoints({{0, 0, 0}, {0, 0, 2}, {8, 0, 2}});
    EXPECT_EQ(spline->Evaluate(0.5f).Position, Vector3(0, 0, 2));
    // The curve's direction at the middle point runs parallel to the line between its neighbours.
    EXPECT_TRUE(Vector3::Approximately(spline->Evaluate(0.5f).Forward, Vector3(8, 0, 2).Normalized()));
    EXPECT_GT(spline->CalculateLength(), 10.1f);

    spline->Shape = SplineType::Linear;
    EXPECT_NEAR(spline->CalculateLength(), 10, 1e-4f);
    // The first 2 units use up segment one (0.5); the other 4 are half of the second segment's 8,
    // adding 0.25.
    EXPECT_NEAR(spline->Travel(0, 6), 0.75f, 1e-5f);
    EXPECT_EQ(spline->Travel(0.25f, 99), 1);
}
