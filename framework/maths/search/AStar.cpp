/*
 * Resets the shared state, expands the cheapest open node until the end node comes up, then
 * follows the `Parent` links back to build the path. The open set is sorted by costs stored in the
 * nodes themselves, so a node has to leave it before they change and enter again afterwards.
 */
#include "framework/maths/search/AStar.h"

#include <algorithm>

namespace Tavo::Maths {

/// What the search alone may touch on a node.
struct AStarSearch {
    static void Open(AStarNode* node) {
        // Stamped before the insertion, since the comparer reads it. Without distinct stamps the
        // set would take two nodes of equal F and H for duplicates and drop one.
        node->_openOrder = ++_opened;
        AStar::OpenList.insert(node);
    }

    /// Orders are never reused, so a node whose costs match an open one's is that node.
    static bool IsOpen(AStarNode* node) {
        const auto found = AStar::OpenList.find(node);
        return found != AStar::OpenList.end() && *found == node;
    }

    static inline std::uint64_t _opened = 0;
};

namespace AStar {

List<AStarNode*> Map;
std::set<AStarNode*, AStarNodeComparer> OpenList;
std::unordered_set<AStarNode*> CloseList;
AStarNode* Start = nullptr;
AStarNode* End = nullptr;

namespace {

AStarNode* FirstOfType(std::span<AStarNode* const> map, AStarItemType type) {
    // Compares the whole value, not a flag: a node marked Start | Normal is passed over.
    const auto found = std::find_if(map.begin(), map.end(), [type](AStarNode* node) { return node->ItemType == type; });
    return found == map.end() ? nullptr : *found;
}

/// Sets the node's costs for a path through `current`. It must be out of the open set while they change.
void Reach(AStarNode* node, AStarNode* current, float g) {
    node->Parent = current;
    node->G = g;
    // An H of 0 stands for not yet estimated. F comes last, as the default GetF adds up the G and
    // H just set.
    if (node->H == 0) node->H = node->GetH(*End);
    node->F = node->GetF();
}

}  // namespace

std::optional<List<AStarNode*>> Search(std::span<AStarNode* const> map) {
    return Search(map, FirstOfType(map, AStarItemType::Start), FirstOfType(map, AStarItemType::End));
}

std::optional<List<AStarNode*>> Search(std::span<AStarNode* const> map, AStarNode* start, AStarNode* end) {
    if (!start || !end) return std::nullopt;
    Map = List<AStarNode*>(map.begin(), map.end());
    Start = start;
    End = end;
    OpenList.clear();
    CloseList.clear();
    // An old `Parent` on the start would carry the walk back past it, and an old H would be kept
    // although it was estimated for another end.
    for (AStarNode* node : Map) {
        node->Parent = nullptr;
        node->F = node->G = node->H = 0;
    }

    if (!SearchPath()) return std::nullopt;
    List<AStarNode*> path;
    for (AStarNode* node = End; node->Parent; node = node->Parent) path.Add(node);
    path.Add(Start);
    std::reverse(path.Span().begin(), path.Span().end());
    return path;
}

AStarNode* SearchPath() {
    if (!Start || !End) return nullptr;
    AStarSearch::Open(Start);
    AStarNode* preview = nullptr;
    while (!OpenList.empty()) {
        AStarNode* current = *OpenList.begin();
        // Tested when the end is taken out as the cheapest, not when it is first seen, because a
        // cheaper way to it may still replace its `Parent`.
        if (current == End) return current;
        OpenList.erase(OpenList.begin());
        CloseList.insert(current);

        for (AStarNode* node : current->GetNeighbors(preview)) {
            // An obstacle as the end is therefore never reached, unless it is also the start,
            // which is opened without this test. A closed node keeps its costs and parent for the
            // rest of the search.
            if (HasFlag(node->ItemType, AStarItemType::Obstacle) || CloseList.contains(node)) continue;
            const float g = current->G + node->GetG(*current);
            if (AStarSearch::IsOpen(node)) {
                if (g >= node->G) continue;
                // Erased while its old costs still stand, since the set finds it by them. Opening
                // it again gives a new stamp, which puts it behind open nodes of equal F and H.
                OpenList.erase(node);
                Reach(node, current, g);
                AStarSearch::Open(node);
            } else {
                Reach(node, current, g);
                AStarSearch::Open(node);
                preview = node;
            }
        }
    }
    return nullptr;
}

}  // namespace AStar
}  // namespace Tavo::Maths
