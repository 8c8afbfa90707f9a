#include "framework/maths/search/DFS.h"

#include <map>

namespace Tavo::Maths {
namespace {

// 1 → 2 → 3 → 1 is a cycle; 2 → 4 → 5 leads on.
const std::map<int, List<int>> Edges{{1, {2}}, {2, {3, 4}}, {3, {1}}, {4, {5}}, {5, {}}};
List<int> Next(int node) { return Edges.at(node); }

TEST(DFS, FindsAPathWithinTheDepthAndNeverRevisitsANodeOnIt) {
    int tested = 0;
    const auto [found, path] = DFS::Search(
        1, Next, [&](int node) { return ++tested, node == 5; }, 10);
    EXPECT_TRUE(found);
    EXPECT_EQ(path, (List<int>{1, 2, 4, 5}));
    EXPECT_EQ(tested, 5);  // 1, 2, 3, 4, 5: the way back to 1 from 3 is not taken.
}

TEST(DFS, ANodeAtTheDepthLimitIsNotTested) {
    const auto isFive = [](int node) { return node == 5; };
    // 5 is the fourth node of its path.
    EXPECT_FALSE(DFS::Search(1, Next, isFive, 4).first);
    EXPECT_TRUE(DFS::Search(1, Next, isFive, 5).first);

    bool tested = false;
    const auto [found, path] = DFS::Search(
        1, Next, [&](int) { return tested = true; }, 1);
    EXPECT_FALSE(found);
    EXPECT_FALSE(tested);
    EXPECT_TRUE(path.IsEmpty());
}

TEST(DFS, ContinuesFromTheLastNodeOfAList) {
    List<int> path{7, 2};
    auto [found, result] = DFS::Search(
        path, Next, [](int node) { return node == 5; }, 10);
    EXPECT_TRUE(found);
    EXPECT_EQ(&result, &path);
    EXPECT_EQ(path, (List<int>{7, 2, 4, 5}));

    // A failure takes the caller's last node off as well.
    List<int> dead{7, 5};
    EXPECT_FALSE(DFS::Search(
                     dead, Next, [](int) { return false; }, 10)
                     .first);
    EXPECT_EQ(dead, List<int>{7});

    List<int> empty;
    EXPECT_FALSE(DFS::Search(
                     empty, Next, [](int) { return true; }, 10)
                     .first);
    EXPECT_TRUE(empty.IsEmpty());
}

}  // namespace
}  // namespace Tavo::Maths
