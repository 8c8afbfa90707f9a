#pragma once

// The draws under the random helpers. Each family of helpers brings a source of its own.

#include <cstdint>

#include "engine/base/random/RandomSource.h"
#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension {

/// An item drawn uniformly, or the default value from no items.
template <Indexable TItems>
ItemOf<TItems> DrawItem(RandomSource& source, const TItems& items) {
    return CountOf(items) > 0 ? ItemAt(items, source.Next(CountOf(items))) : ItemOf<TItems>();
}

/// The first of `count` positions at which the running sum of the weights reaches `drawn`, or `count`.
template <class TSum>
int PositionReaching(TSum drawn, int count, auto weightAt) {
    TSum total = 0;
    for (int i = 0; i < count; ++i) {
        total += weightAt(i);
        if (total >= drawn) return i;
    }
    return count;
}

/// A position whose chance is its share of the weights. When all weights are 0 it is the first.
int DrawPositionByWeight(RandomSource& source, int count, auto weightAt) {
    constexpr bool isWhole = std::integral<decltype(weightAt(0))>;
    std::conditional_t<isWhole, std::int64_t, float> sum = 0;
    for (int i = 0; i < count; ++i) sum += weightAt(i);
    if constexpr (isWhole)
        return sum == 0 ? 0 : PositionReaching(source.NextInt64(0, sum) + 1, count, weightAt);
    else
        return PositionReaching(sum * source.NextFloat(), count, weightAt);
}

/// Swaps two drawn positions, so many times for each item. This mixes well, but is not an unbiased shuffle.
void SwapAtRandom(RandomSource& source, Indexable auto& items, int swapsPerItem = 3) {
    const int count = CountOf(items);
    for (auto swaps = std::int64_t{swapsPerItem} * count; swaps > 0; --swaps) {
        const int first = source.Next(count);
        const int second = source.Next(count);
        std::iter_swap(std::begin(items) + first, std::begin(items) + second);
    }
}

}  // namespace Tavo::Extension
