/*
 * Supplies the A* search with a grid cell's neighbours, step costs and distance estimate. Init
 * comes before CacheNeighbors, which works from the map and position set there.
 */
#include "framework/maths/search/sample/MapNode.h"

#include <cmath>
#include <cstdlib>

#include "framework/maths/search/sample/Map.h"

namespace Tavo::Maths::Sample {

void MapNode::Init(Sample::Map* map, int x, int y) {
    Map = map;
    X = x;
    Y = y;
    ItemType = AStarItemType::Normal;
}

void MapNode::CacheNeighbors() {
    NeighborList = {};
    constexpr int Steps[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    // Cells outside the map come back null and are left out, so a corner of a larger map has three
    // neighbours. Obstacles stay in, as the search skips them itself.
    for (const auto& [dx, dy] : Steps)
        if (MapNode* node = Map->NodeAt(X + dx, Y + dy)) NeighborList.Add(node);
}

float MapNode::GetG(const AStarNode& startNode) {
    const auto& from = static_cast<const MapNode&>(startNode);
    const int dx = from.X - X;
    const int dy = from.Y - Y;
    if (dx == 0 || dy == 0) return static_cast<float>(std::abs(dx) + std::abs(dy));
    // A diagonal step costs about 1.414, a straight one 1.
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

float MapNode::GetH(const AStarNode& endNode) {
    const auto& end = static_cast<const MapNode&>(endNode);
    // From (0, 0) to (3, 4) this is 3 + 4 = 7.
    return static_cast<float>(std::abs(end.X - X) + std::abs(end.Y - Y));
}

List<AStarNode*> MapNode::GetNeighbors(AStarNode* /*preview*/) { return NeighborList; }

}  // namespace Tavo::Maths::Sample
