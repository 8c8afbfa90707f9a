#pragma once

#include "framework/maths/search/AStarNode.h"

namespace Tavo::Maths::Sample {

class Map;

/// One pixel of the sample map: a grid cell with eight neighbours. Straight steps cost 1, diagonal ones √2, and the
/// estimate is the Manhattan distance.
class MapNode : public AStarNode {
public:
    Sample::Map* Map = nullptr;  ///< The owner, which outlives its nodes.
    int X = 0;
    int Y = 0;
    List<AStarNode*> NeighborList;

    /// Sets the owner and the cell, and makes the node walkable.
    void Init(Sample::Map* map, int x, int y);
    /// Lists the cells about this one that lie inside the map, straight ones first. Obstacles are listed too, and a
    /// diagonal step may pass between two of them.
    void CacheNeighbors();

    float GetG(const AStarNode& startNode) override;
    float GetH(const AStarNode& endNode) override;
    /// The cached list; `preview` does not matter.
    List<AStarNode*> GetNeighbors(AStarNode* preview) override;
};

}  // namespace Tavo::Maths::Sample
