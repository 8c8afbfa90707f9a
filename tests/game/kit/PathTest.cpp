/*
 * Checks movement by distance along paths: a follower that crosses a chain of level blocks, and
 * the route of points underneath such lookups. Distances run on from block to block, and each
 * block can offer several paths, so choosing another changes the total length but not the distance
 * already covered.
 */
#include <fmt/format.h>

#include "game/kit/paths/LevelBlock.h"
#include "game/kit/paths/LevelPathFollower.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

class FollowerTest : public Testing::SmallSceneTest {
protected:
    /// Ten units along z, with a second path of twenty along x.
    Ref<LevelBlock> BuildBlock(int z) {
        const auto block = Build<LevelBlock>(fmt::format("Position: [0, 0, {}]", z) + R"(
Components: { LevelBlock: { PathList: [., ./Bend] }, LevelPathLine: { Start: ., End: ./End } }
Children:
  - { Name: End, Position: [0, 0, 10] }
  - { Name: Bend, Components: { LevelPathSpline: , Spline: { Shape: Linear, Points: [[0, 0, 0], [20, 0, 0]] } } })");
        block->Init();
        return block;
    }

    const Ref<LevelPathFollower> Follower = Spawn<LevelPathFollower>();
    const List<Ref<LevelBlock>> Chain{BuildBlock(0), BuildBlock(10)};
};

TEST_F(FollowerTest, CrossesBlocksFinishesAndStartsAgainOnANewChain) {
    Follower->SwitchBlockList(Chain);
    EXPECT_THAT(Follower->Move(15), IsNear(Vector3(0, 0, 15)));
    EXPECT_EQ(Follower->BlockIndex, 1);
    // 15 units are 10 through the first block and 5 into the second, three quarters of the 20 in
    // all.
    EXPECT_EQ(Follower->BlockDistance, 5);
    EXPECT_EQ(Follower->Factor, 0.75f);
    EXPECT_NEAR(Follower->GetFactorByPosition({3, 0, 4}), 0.2f, 1e-4f);

    EXPECT_THAT(Follower->Move(10), IsNear(Vector3(0, 0, 20)));
    EXPECT_TRUE(Follower->Finish);
    // Once finished, the follower ignores further moves, even backward ones, until it is given a
    // block list again.
    EXPECT_THAT(Follower->Move(-5), IsNear(Vector3(0, 0, 20)));
    EXPECT_EQ(Follower->Distance, 20);

    Follower->SwitchBlockList(Chain, 2);
    EXPECT_THAT(Follower->Move(1), IsNear(Vector3(0, 0, 3)));
}

TEST_F(FollowerTest, GoesOnAtTheSameDistanceAlongAnotherPath) {
    Follower->SwitchBlockList(Chain, 4);
    Follower->SwitchPath(0, 1);
    // The first block now counts 20 and the second still 10. From 4, a move of 8 leads to 12 along
    // the bend, and 9 more to 21, one unit into the second block.
    EXPECT_NEAR(Follower->Length, 30, 1e-3f);
    EXPECT_THAT(Follower->Move(8), IsNear(Vector3(12, 0, 0), 1e-2f));
    EXPECT_THAT(Follower->Move(9), IsNear(Vector3(0, 0, 11), 1e-2f));
}

TEST(PathRoute, SamplesByDistanceAndWrapsRound) {
    const PathRoute corner({{0, 0, 0}, {0, 0, 0.03f}, {0, 0, 4}, {6, 0, 4}});
    // The second point lies just 0.03 from the first and is dropped.
    ASSERT_EQ(corner.Count(), 3);
    // The route is 10 long. Below 0 gives the start and 25 wraps to 5, one unit past the corner,
    // but a whole multiple such as 20 gives the end, not the start.
    for (const auto& [distance, point] :
         {std::pair{-1.0f, Vector3(0, 0, 0)}, {1, {0, 0, 1}}, {7, {3, 0, 4}}, {20, {6, 0, 4}}, {25, {1, 0, 4}}})
        EXPECT_THAT(corner.GetPos(distance), IsNear(point)) << distance;
    EXPECT_THAT(corner.GetPosByRemainDistance(2), IsNear(Vector3(4, 0, 4)));
    EXPECT_EQ(corner.GetInfoStartWithIndex(7, 0).Index, 1);
    // This lookup does not wrap: 25 gives the last node, whereas 5 would lie on the leg from node
    // 1.
    EXPECT_EQ(corner.GetInfoStartWithIndex(25, 1).Index, 2);
    EXPECT_THAT(corner.NodeList[0].Left, IsNear(Vector3(-5, 0, 0)));

    EXPECT_EQ(PathRoute().GetInfo(5).Forward, Vector3::Forward());
    EXPECT_EQ(PathRoute(List<Vector3>{{1, 2, 3}}).GetPos(5), Vector3(1, 2, 3));
}

TEST(PathRoute, APositionBeforeTheStartIsNoProgress) {
    const PathRoute route({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}});
    for (const auto& [z, factor] : {std::pair{-3.0f, 0.0f}, {1, 0.125f}, {3, 0.375f}, {5, 0.625f}, {7, 0.875f}})
        EXPECT_FLOAT_EQ(route.GetFactorByPos({2, 0, z}), factor) << z;
}

TEST(PathRoute, DropsItsOldestNodesWhenTooLong) {
    PathRoute route;
    route.MaxDistance = 5;
    for (float z = 0; z < 7; ++z) route.Add({0, 0, z});
    // Reaching the limit of 5 already drops a node, so z = 2 to 6 remain and distances count from
    // 2.
    EXPECT_EQ(route.Distance, 4);
    EXPECT_THAT(route.GetPos(1.5f), IsNear(Vector3(0, 0, 3.5f)));
}

}  // namespace

}  // namespace Tavo::Game
