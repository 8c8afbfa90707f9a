#pragma once

#include <vector>

#include "engine/base/value/Value.h"
#include "framework/extension/collections/ChunkSequence.h"
#include "framework/extension/collections/IListExtension.h"
#include "framework/extension/collections/sorting/ComparerUtil.h"

/// Helpers that never change a collection's length. They take a vector, an array, a span or a List, and the new arrays
/// that they make are vectors.
namespace Tavo::Extension::ArrayExtension {

using IListExtension::Contains;
using IListExtension::First;
using IListExtension::IsEmpty;
using IListExtension::IsNullOrEmpty;
using IListExtension::Last;
using IListExtension::SwitchPos;

/// A dimension above 0 looks into an array of arrays. Throws OutOfRangeError for a dimension that is not there.
template <Indexable TArray>
bool WithinIndex(const TArray& array, int index, int dimension = 0) {
    if (dimension == 0) return index >= 0 && index < CountOf(array);
    if constexpr (Indexable<decltype(*std::begin(array))>) {
        if (dimension > 0) return CountOf(array) > 0 && WithinIndex(ItemAt(array, 0), index, dimension - 1);
    }
    throw OutOfRangeError("The array has no such dimension.");
}

/// Every match, unlike the list form.
auto Find(const Indexable auto& array, auto predicate) { return IEnumerableExtension::FindAll(array, predicate); }

template <Indexable TArray>
int IndexOf(const TArray& array, const ItemOf<TArray>& item) {
    return IListExtension::IndexOf(array, [&](const auto& other) { return item == other; });
}

template <Indexable TArray>
bool Contains(const TArray& array, const ItemOf<TArray>& item) {
    return ArrayExtension::IndexOf(array, item) >= 0;
}

/// An index outside the array does nothing.
template <Indexable TArray>
TArray ClearAt(TArray&& array, int index) {
    if (WithinIndex(array, index)) ItemAt(array, index) = ItemOf<TArray>();
    return std::forward<TArray>(array);
}

template <Indexable TArray>
TArray ClearAll(TArray&& array) {
    std::fill(std::begin(array), std::end(array), ItemOf<TArray>());
    return std::forward<TArray>(array);
}

auto CombineArray(const Indexable auto& array, const Indexable auto& other) {
    auto combined = IEnumerableExtension::ToArray(array);
    combined.insert(combined.end(), std::begin(other), std::end(other));
    return combined;
}

/// A block that runs past the end is cut short, or filled up with default values.
template <Indexable TArray>
std::vector<ItemOf<TArray>> BlockCopy(const TArray& array, int index, int length, bool padToLength = false) {
    if (index < 0 || index > CountOf(array)) ThrowBadIndex(index, CountOf(array));
    if (length < 0) throw OutOfRangeError();
    const auto first = std::begin(array) + index;
    std::vector<ItemOf<TArray>> block(first, first + std::min(length, CountOf(array) - index));
    if (padToLength) block.resize(length);
    return block;
}

/// The array in chunks of `count`, each copied when the walk reaches it; the last one holds what is left, or is filled
/// up with default values. Throws ArgumentError for a count below 1.
template <Indexable TArray, std::same_as<bool> TPad = bool>
ChunkSequence<TArray> BlockCopy(TArray&& array, int count, TPad padToLength = false) {
    if (count < 1) throw ArgumentError("A chunk holds at least one item.");
    return {std::forward<TArray>(array), count, padToLength};
}

std::vector<Value> AsObjects(const Indexable auto& array) { return {std::begin(array), std::end(array)}; }

// Sorting, in place. With no key getter, the items are their own keys.

/// Throws ArgumentError for a missing comparison.
template <Indexable TArray>
TArray Sort(TArray&& array, const Comparison<ItemOf<TArray>>& comparison) {
    if (!comparison) throw ArgumentError();
    SortRange(array, 0, CountOf(array), comparison);
    return std::forward<TArray>(array);
}

/// An empty array is left alone whatever the range.
template <Indexable TArray>
TArray Sort(TArray&& array, int index, int length, const CommonComparer<ItemOf<TArray>>& comparer) {
    if (CountOf(array) > 0) SortRange(array, index, length, [&](auto&& a, auto&& b) { return comparer.Compare(a, b); });
    return std::forward<TArray>(array);
}

template <Indexable TArray, ItemFunction<TArray>... TGetters>
TArray Sort(TArray&& array, int index, int length, const TGetters&... modedKeyGetters) {
    return ArrayExtension::Sort(std::forward<TArray>(array), index, length,
                                GetCustomComparer<ItemOf<TArray>>({modedKeyGetters...}));
}

template <Indexable TArray, ItemFunction<TArray>... TGetters>
TArray Sort(TArray&& array, const TGetters&... modedKeyGetters) {
    return ArrayExtension::Sort(std::forward<TArray>(array), 0, CountOf(array), modedKeyGetters...);
}

template <Indexable TArray, ItemFunction<TArray>... TGetters>
TArray SortAsc(TArray&& array, int index, int length, const TGetters&... keyGetters) {
    return ArrayExtension::Sort(std::forward<TArray>(array), index, length,
                                GetAscComparer(KeyGettersOf<ItemOf<TArray>>(keyGetters...)));
}

template <Indexable TArray, ItemFunction<TArray>... TGetters>
TArray SortAsc(TArray&& array, const TGetters&... keyGetters) {
    return ArrayExtension::SortAsc(std::forward<TArray>(array), 0, CountOf(array), keyGetters...);
}

template <Indexable TArray, ItemFunction<TArray>... TGetters>
TArray SortDesc(TArray&& array, int index, int length, const TGetters&... keyGetters) {
    return ArrayExtension::Sort(std::forward<TArray>(array), index, length,
                                GetDescComparer(KeyGettersOf<ItemOf<TArray>>(keyGetters...)));
}

template <Indexable TArray, ItemFunction<TArray>... TGetters>
TArray SortDesc(TArray&& array, const TGetters&... keyGetters) {
    return ArrayExtension::SortDesc(std::forward<TArray>(array), 0, CountOf(array), keyGetters...);
}

inline RandomSource& Rand() {
    static RandomSource source;
    return source;
}

template <Indexable TArray>
TArray RandSort(TArray&& array) {
    SwapAtRandom(Rand(), array);
    return std::forward<TArray>(array);
}

}  // namespace Tavo::Extension::ArrayExtension
