#pragma once

#include "framework/extension/collections/RandomDraws.h"
#include "framework/extension/collections/sorting/ComparisonUtil.h"
#include "framework/extension/collections/sorting/SortRange.h"

/// Sorts and shuffles of a List, in place: `SortAsc(rows, &Row::Level, &Row::Name)`. With no key getter, the items are
/// their own keys.
namespace Tavo::Extension::inline ListExtension {

inline RandomSource& Rand() {
    static RandomSource source;
    return source;
}

template <GrowableList TList>
TList SortAsc(TList&& list, const auto&... keyGetters) {
    SortRange(list, 0, list.Count(), GetAscComparison(KeyGettersOf<ItemOf<TList>>(keyGetters...)));
    return std::forward<TList>(list);
}

template <GrowableList TList>
TList SortDesc(TList&& list, const auto&... keyGetters) {
    SortRange(list, 0, list.Count(), GetDescComparison(KeyGettersOf<ItemOf<TList>>(keyGetters...)));
    return std::forward<TList>(list);
}

template <GrowableList TList>
TList Sort(TList&& list, const auto&... modedKeyGetters) {
    SortRange(list, 0, list.Count(), GetCustomComparison<ItemOf<TList>>({modedKeyGetters...}));
    return std::forward<TList>(list);
}

template <GrowableList TList>
TList RandSort(TList&& list) {
    SwapAtRandom(ListExtension::Rand(), list);
    return std::forward<TList>(list);
}

}  // namespace Tavo::Extension::inline ListExtension
