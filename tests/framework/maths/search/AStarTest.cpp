/*
 * Compares A* with Dijkstra's search on random grids and pins down its behaviour on small drawn
 * maps. Cell supplies step costs and estimates, while Grid creates the cells, links them and hands
 * their raw pointers to the search. A grid must therefore outlive the paths found on it. AStar
 * keeps its ends and its open and closed lists in static members, which some tests read after a
 * search.
 */
#include "framework/maths/search/AStar.h"

#include <cmath>
#include <memory>
#include <queue>

#include "engine/base/random/RandomSource.h"

namespace Tavo::Maths {
namespace {

constexpr float Diagonal = 1.41421356f;

/// A cell of a grid with an estimate that never overestimates, so that A* must find a shortest path.
class Cell : public AStarNode {
public:
    int X = 0;
    int Y = 0;
    bool Diagonals = false;
    List<AStarNode*> Neighbors;

    // Gives the cost of a single step, not the cost since the start of the path. It only looks at
    // whether both axes differ, so the argument has to be a neighbouring cell.
    float GetG(const AStarNode& startNode) override {
        const auto& from = static_cast<const Cell&>(startNode);
        return from.X != X && from.Y != Y ? Diagonal : 1;
    }
    // Counts the steps on an empty grid, and obstacles can only make the way longer. For a
    // distance of 5 by 2 this is 7 with straight steps, or 5 + 0.414 * 2 = 5.83 with diagonal
    // ones.
    float GetH(const AStarNode& endNode) override {
        const auto& end = static_cast<const Cell&>(endNode);
        const auto dx = static_cast<float>(std::abs(end.X - X));
        const auto dy = static_cast<float>(std::abs(end.Y - Y));
        return Diagonals ? std::max(dx, dy) + (Diagonal - 1) * std::min(dx, dy) : dx + dy;
    }
    // The list includes obstacles, so the caller has to skip them.
    List<AStarNode*> GetNeighbors(AStarNode* /*preview*/) override { return Neighbors; }
};

// Owns the cells through unique pointers, so the raw pointers in Nodes and in the neighbour lists
// stay valid while the vector grows.
struct Grid {
    int Width;
    int Height;
    std::vector<std::unique_ptr<Cell>> Cells;
    List<AStarNode*> Nodes;

    /// `rows` from the top: '#' an obstacle, 'S' the start, 'E' the end, anything else open.
    Grid(std::initializer_list<std::string_view> rows, bool diagonals = false)
        : Width(static_cast<int>(rows.begin()->size())), Height(static_cast<int>(rows.size())) {
        // Rows are written from the top but y counts upwards, so the first row gets Height - 1 and
        // the last one 0. The width comes from the first row, so no row may be shorter.
        int y = Height;
        for (std::string_view row : rows) {
            --y;
            for (int x = 0; x < Width; ++x) Add(x, y, row[x], diagonals);
        }
        // Linking has to wait until the last cell exists, since a cell also links to those added
        // after it.
        Link(diagonals);
    }

    Grid(RandomSource& random, int width, int height, float obstacles, bool diagonals) : Width(width), Height(height) {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) Add(x, y, random.NextFloat() < obstacles ? '#' : '.', diagonals);
        Link(diagonals);
    }

    Cell* At(int x, int y) const {
        // Link asks for cells beyond the edge too and takes null to mean that there is no
        // neighbour.
        if (x < 0 || y < 0 || x >= Width || y >= Height) return nullptr;
        for (const auto& cell : Cells)
            if (cell->X == x && cell->Y == y) return cell.get();
        return nullptr;
    }

    /// The cost of a cheapest path, worked out by Dijkstra's search; infinite when there is none.
    float ShortestCost(const Cell* start, const Cell* end) const {
        std::unordered_map<const AStarNode*, float> cost{{start, 0.0f}};
        using Entry = std::pair<float, const Cell*>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        queue.push({0.0f, start});
        while (!queue.empty()) {
            const auto [distance, cell] = queue.top();
            queue.pop();
            // Steps cost more than zero and the cheapest entry comes out first, so the end's cost
            // is final once it leaves the queue.
            if (cell == end) return distance;
            // A cell is queued again when a cheaper way to it turns up; its older, dearer entry is
            // dropped here.
            if (distance > cost[cell]) continue;
            for (AStarNode* next : cell->Neighbors) {
                if (HasFlag(next->ItemType, AStarItemType::Obstacle)) continue;
                const float through = distance + (static_cast<const Cell*>(next)->X != cell->X &&
                                                          static_cast<const Cell*>(next)->Y != cell->Y
                                                      ? Diagonal
                                                      : 1.0f);
                const auto known = cost.find(next);
                if (known != cost.end() && known->second <= through) continue;
                cost[next] = through;
                queue.push({through, static_cast<const Cell*>(next)});
            }
        }
        return INFINITY;
    }

private:
    void Add(int x, int y, char kind, bool diagonals) {
        auto cell = std::make_unique<Cell>();
        cell->X = x;
        cell->Y = y;
        cell->Diagonals = diagonals;
        cell->ItemType = kind == '#'   ? AStarItemType::Obstacle
                         : kind == 'S' ? AStarItemType::Start
                         : kind == 'E' ? AStarItemType::End
                                       : AStarItemType::Normal;
        // The raw pointer must be taken before the move, which leaves the local pointer null.
        Nodes.Add(cell.get());
        Cells.push_back(std::move(cell));
    }

    // Joins each cell to its four or eight neighbours, obstacles included. A diagonal link does
    // not ask about the two cells beside it, so a path may pass between obstacles that touch at a
    // corner.
    void Link(bool diagonals) {
        for (const auto& cell : Cells)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((dx != 0 || dy != 0) && (diagonals || dx == 0 || dy == 0))
                        if (Cell* next = At(cell->X + dx, cell->Y + dy)) cell->Neighbors.Add(next);
    }
};

// Adds up the steps of a path and checks on the way that each one is possible. A path of one node
// costs 0.
float CostOf(const List<AStarNode*>& path) {
    float cost = 0;
    for (int i = 1; i < path.Count(); ++i) {
        const auto& from = static_cast<const Cell&>(*path[i - 1]);
        const auto& to = static_cast<const Cell&>(*path[i]);
        EXPECT_LE(std::max(std::abs(from.X - to.X), std::abs(from.Y - to.Y)), 1) << "a path steps to a neighbour";
        EXPECT_FALSE(HasFlag(to.ItemType, AStarItemType::Obstacle));
        cost += from.X != to.X && from.Y != to.Y ? Diagonal : 1;
    }
    return cost;
}

TEST(AStar, FindsAShortestPathWheneverOneExists) {
    RandomSource random(20261228);
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        // Odd rounds allow diagonal steps, and the sizes run from 6 by 5 up to 14 by 11.
        const bool diagonals = round % 2 == 1;
        const Grid grid(random, 6 + round % 9, 5 + round % 7, 0.3f, diagonals);
        Cell* start = grid.At(random.Next(grid.Width), random.Next(grid.Height));
        Cell* end = grid.At(random.Next(grid.Width), random.Next(grid.Height));
        // Either end may have been drawn on an obstacle, so both are opened before the two
        // searches compare their results. They may also be the same cell.
        start->ItemType = end->ItemType = AStarItemType::Normal;

        const float expected = grid.ShortestCost(start, end);
        const auto path = AStar::Search(grid.Nodes.Span(), start, end);
        ASSERT_EQ(path.has_value(), std::isfinite(expected)) << "round " << round;
        if (!path) continue;
        ++found;
        EXPECT_EQ(path->Front(), start);
        EXPECT_EQ(path->Back(), end);
        EXPECT_NEAR(CostOf(*path), expected, 1e-4f) << "round " << round;
    }
    // Were nearly all the maps blocked, the loop would pass without comparing many costs.
    EXPECT_GT(found, 100);
}

TEST(AStar, TakesTheEndsByTheirExactType) {
    Grid grid({
        "..S",
        ".#.",
        "E..",
    });
    // The first node is marked as a start and as something else, so it is not the start.
    grid.At(0, 2)->ItemType = AStarItemType::Start | AStarItemType::Normal;
    const auto path = AStar::Search(grid.Nodes.Span());
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Front(), grid.At(2, 2));
    EXPECT_EQ(path->Back(), grid.At(0, 0));
    // Straight steps round the obstacle in the middle take four moves, which makes five nodes.
    EXPECT_EQ(path->Count(), 5);
}

TEST(AStar, AMapWithoutBothEndsHasNoPath) {
    const Grid noEnd({"S.."});
    EXPECT_FALSE(AStar::Search(noEnd.Nodes.Span()));
    const Grid noStart({"..E"});
    EXPECT_FALSE(AStar::Search(noStart.Nodes.Span()));
    EXPECT_FALSE(AStar::Search({}));
    // SearchPath is called directly here, so the ends left by an earlier search have to be cleared
    // by hand.
    AStar::Start = AStar::End = nullptr;
    EXPECT_EQ(AStar::SearchPath(), nullptr);
}

TEST(AStar, AWalledOffEndIsNoPathAfterEveryReachableNodeIsClosed) {
    const Grid grid({
        "S..#.",
        "...#E",
        "...##",
    });
    EXPECT_FALSE(AStar::Search(grid.Nodes.Span()));
    // The wall cuts off the three columns on the left, so 3 * 3 cells can be reached and closed.
    EXPECT_EQ(AStar::CloseList.size(), 9u);
    EXPECT_TRUE(AStar::OpenList.empty());
}

TEST(AStar, StartAtTheEndIsAOneNodePath) {
    const Grid grid({"..."});
    Cell* cell = grid.At(1, 0);
    const auto path = AStar::Search(grid.Nodes.Span(), cell, cell);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, List<AStarNode*>{cell});
}

TEST(AStar, KeepsEveryOpenNodeOfEqualCost) {
    // Both neighbours of the start cost the same, and both are expanded before the far one.
    const Grid grid({
        "#.#",
        ".S.",
        "#.#",
    });
    Cell* end = grid.At(1, 2);
    AStar::Search(grid.Nodes.Span(), grid.At(1, 1), end);
    EXPECT_EQ(AStar::CloseList.size(), 1u);
    // Only the corners are walls, so the start has four open neighbours. The end totals 1 + 0 and
    // the other three tie at 1 + 2 = 3; an open list that took equal costs for duplicates would
    // hold fewer than four.
    EXPECT_EQ(AStar::OpenList.size(), 4u);
}

}  // namespace
}  // namespace Tavo::Maths
