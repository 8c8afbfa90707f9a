#pragma once

#include <optional>
#include <set>
#include <span>
#include <unordered_set>

#include "framework/maths/search/AStarNode.h"

/// The A* shortest-path search over nodes derived from AStarNode. One search runs at a time, on the main thread: its
/// state is kept here, and each search replaces it.
namespace Tavo::Maths::AStar {

extern List<AStarNode*> Map;
extern std::set<AStarNode*, AStarNodeComparer> OpenList;
extern std::unordered_set<AStarNode*> CloseList;
extern AStarNode* Start;
extern AStarNode* End;

/// Between the first node of `map` whose type is exactly Start and the first that is exactly End. A map that lacks
/// either has no path.
std::optional<List<AStarNode*>> Search(std::span<AStarNode* const> map);
/// From `start` to `end`, both included, or nothing when no path joins them.
std::optional<List<AStarNode*>> Search(std::span<AStarNode* const> map, AStarNode* start, AStarNode* end);
/// Runs the search that the state describes: `End` once it is reached, or null, as also when an end is missing.
AStarNode* SearchPath();

}  // namespace Tavo::Maths::AStar
