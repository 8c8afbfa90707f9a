#pragma once

#include <cstdint>

#include "engine/base/containers/List.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::Maths {

/// What a node of an A* map is. Flags: a search skips every node with `Obstacle` among them.
enum class AStarItemType : std::int32_t { Start = 1, End = 2, Normal = 4, Obstacle = 8 };
TAVO_ENUM(AStarItemType, Start, End, Normal, Obstacle)

constexpr AStarItemType operator|(AStarItemType a, AStarItemType b) {
    return static_cast<AStarItemType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(AStarItemType type, AStarItemType flag) {
    return (static_cast<std::int32_t>(type) & static_cast<std::int32_t>(flag)) != 0;
}

/// A node of a map that AStar searches. The caller owns the nodes; a search overwrites `Parent`, `F`, `G` and `H` of
/// every node of its map.
class AStarNode {
public:
    AStarItemType ItemType{};
    AStarNode* Parent = nullptr;  ///< The predecessor on the best path known so far.
    float F = 0;                  ///< The estimated length of a path through this node.
    float G = 0;                  ///< The cost from the start.
    float H = 0;                  ///< The estimated cost to the end.

    virtual ~AStarNode() = default;

    /// The cost of the step from `startNode`, a neighbour being expanded, to this node.
    virtual float GetG(const AStarNode& startNode) = 0;
    /// The estimated cost from here to `endNode`.
    virtual float GetH(const AStarNode& endNode) = 0;
    virtual float GetF() { return G + H; }
    /// The adjacent nodes, obstacles included. `preview` is the node last added to the open set in this search, or
    /// null before the first.
    virtual List<AStarNode*> GetNeighbors(AStarNode* preview) = 0;

private:
    friend struct AStarNodeComparer;
    friend struct AStarSearch;
    std::uint64_t _openOrder = 0;  ///< When it last entered the open set, to tell apart nodes of equal cost.
};

/// Orders the open set: F ascending, then H ascending, then the node that entered it first.
struct AStarNodeComparer {
    bool operator()(const AStarNode* a, const AStarNode* b) const {
        if (a->F != b->F) return a->F < b->F;
        if (a->H != b->H) return a->H < b->H;
        return a->_openOrder < b->_openOrder;
    }
};

}  // namespace Tavo::Maths
