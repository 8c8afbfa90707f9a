/*
 * Sorts positions instead of items by merging runs of doubling length, so nothing moves until the
 * whole order is known.
 */
#include "framework/extension/collections/sorting/SortRange.h"

#include <algorithm>
#include <numeric>

namespace Tavo::Extension {

std::vector<int> SortedPositions(int first, int count, const std::function<int(int, int)>& compare) {
    std::vector<int> order(count), merged(count);
    std::iota(order.begin(), order.end(), first);

    // The later run goes first only when strictly smaller, which keeps ties in order.
    const auto overtakes = [&](int later, int earlier) { return compare(earlier, later) > 0; };
    // Clamps past-the-end runs: of 5 positions, the fifth merges with an empty run.
    const auto at = [&](std::size_t index) { return order.begin() + std::ptrdiff_t(std::min(index, order.size())); };
    for (std::size_t run = 1; run < order.size(); run *= 2) {
        auto out = merged.begin();
        for (std::size_t i = 0; i < order.size(); i += 2 * run)
            out = std::merge(at(i), at(i + run), at(i + run), at(i + 2 * run), out, overtakes);
        order.swap(merged);
    }
    return order;
}

}  // namespace Tavo::Extension
