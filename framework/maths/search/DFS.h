#pragma once

#include <concepts>
#include <ranges>
#include <utility>

#include "engine/base/containers/List.h"

/// A depth-limited depth-first search over any kind of node. Main thread only: `Find` is shared.
namespace Tavo::Maths::DFS {

/// Set once a node passes the finish test; cleared by each search.
inline bool Find = false;

/// Extends `result` with the path from `currentNode` towards a node that passes `finish`. A node at `maxDepth` is not
/// tested, and a node whose successors all fail is taken off the end of `result` again, whether or not this call put
/// it there.
template <class TNode, class TNext, class TFinish>
requires std::predicate<TFinish&, const TNode&>
void SearchRecursion(List<TNode>& result, const TNode& currentNode, TNext& nextNodesGetter, TFinish& finishPredicate,
                     int depth, int maxDepth) {
    if (!result.Contains(currentNode)) result.Add(currentNode);
    if (Find) return;
    if (depth < maxDepth) {
        if (finishPredicate(currentNode)) {
            Find = true;
            return;
        }
        for (const TNode& next : nextNodesGetter(currentNode)) {
            if (result.Contains(next)) continue;
            SearchRecursion(result, next, nextNodesGetter, finishPredicate, depth + 1, maxDepth);
            if (Find) return;
        }
    }
    result.RemoveAt(result.Count() - 1);
}

/// Whether a node within `maxDepth` steps of `startNode` passes `finish`, and the path to it: from `startNode` on when
/// found, empty when not. `maxDepth` counts the start node, so 1 finds nothing.
template <class TNode, class TNext, class TFinish>
std::pair<bool, List<TNode>> Search(const TNode& startNode, TNext nextNodesGetter, TFinish finishPredicate,
                                    int maxDepth) {
    Find = false;
    List<TNode> result;
    SearchRecursion(result, startNode, nextNodesGetter, finishPredicate, 1, maxDepth);
    return {Find, std::move(result)};
}

/// Goes on from the last node of `startList`, extending it in place. On failure that last node is removed as well.
/// An empty list has nothing to go on from and finds nothing.
template <class TNode, class TNext, class TFinish>
std::pair<bool, List<TNode>&> Search(List<TNode>& startList, TNext nextNodesGetter, TFinish finishPredicate,
                                     int maxDepth) {
    Find = false;
    if (!startList.IsEmpty()) {
        const TNode last = startList.Back();
        SearchRecursion(startList, last, nextNodesGetter, finishPredicate, 1, maxDepth);
    }
    return {Find, startList};
}

}  // namespace Tavo::Maths::DFS
