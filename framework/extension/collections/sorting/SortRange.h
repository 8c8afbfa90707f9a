#pragma once

#include <functional>
#include <vector>

#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension {

/// The positions from `first` on, in the order that `compare` gives them; equal ones keep their order.
/// Unlike the standard sorts, it stays within bounds whatever the comparison answers.
std::vector<int> SortedPositions(int first, int count, const std::function<int(int, int)>& compare);

/// The sort under all the sort helpers. A comparison that throws leaves the items as they were.
template <Indexable TItems, class TComparison>
void SortRange(TItems& items, int index, int length, const TComparison& comparison) {
    if (index < 0 || length < 0 || length > CountOf(items) - index) ThrowBadIndex(0LL + index + length, CountOf(items));
    const auto order =
        SortedPositions(index, length, [&](int a, int b) { return comparison(ItemAt(items, a), ItemAt(items, b)); });

    std::vector<ItemOf<TItems>> sorted;
    sorted.reserve(order.size());
    for (int position : order) sorted.push_back(std::move(ItemAt(items, position)));
    std::move(sorted.begin(), sorted.end(), std::begin(items) + index);
}

}  // namespace Tavo::Extension
