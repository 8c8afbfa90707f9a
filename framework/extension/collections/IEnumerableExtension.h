#pragma once

#include <vector>

#include "engine/base/containers/Set.h"
#include "framework/extension/collections/SelectedSequence.h"
#include "framework/extension/collections/sorting/ComparisonUtil.h"

/// Helpers on anything that can be walked. A search that finds nothing gives the item type's default value.
namespace Tavo::Extension::IEnumerableExtension {

bool Any(const Sequence auto& source) { return std::begin(source) != std::end(source); }
bool IsNotEmpty(const Sequence auto& source) { return IEnumerableExtension::Any(source); }
bool IsEmpty(const Sequence auto& source) { return !IEnumerableExtension::Any(source); }
bool IsNullOrEmpty(const Sequence auto& source) { return !IEnumerableExtension::Any(source); }

bool Any(const Sequence auto& source, auto predicate) {
    for (const auto& item : source)
        if (CallChecked(predicate, item)) return true;
    return false;
}

template <Sequence TSource>
ItemOf<TSource> Find(const TSource& source, auto predicate) {
    for (const auto& item : source)
        if (CallChecked(predicate, item)) return item;
    return ItemOf<TSource>();
}

/// The same as Find.
auto Has(const Sequence auto& source, auto predicate) { return IEnumerableExtension::Find(source, predicate); }

template <Sequence TSource>
List<ItemOf<TSource>> FindAll(const TSource& source, auto predicate) {
    List<ItemOf<TSource>> matches;
    for (const auto& item : source)
        if (CallChecked(predicate, item)) matches.Add(item);
    return matches;
}

auto First(const Sequence auto& source) { return IEnumerableExtension::Find(source, AcceptAll{}); }

template <Sequence TSource>
List<ItemOf<TSource>> First(const TSource& source, int count) {
    List<ItemOf<TSource>> items;
    if (count <= 0) return items;
    for (const auto& item : source) {
        items.Add(item);
        if (items.Count() == count) break;
    }
    return items;
}

template <Sequence TSource>
ItemOf<TSource> Last(const TSource& source) {
    auto last = ItemOf<TSource>();
    for (const auto& item : source) last = item;
    return last;
}

/// In the source's order, unlike the list form.
template <Sequence TSource>
List<ItemOf<TSource>> Last(const TSource& source, int count) {
    auto items = IEnumerableExtension::FindAll(source, AcceptAll{});
    items.RemoveRange(0, items.Count() - std::clamp(count, 0, items.Count()));
    return items;
}

/// A missing selector or action does nothing.
template <Sequence TSource>
TSource ForEach(TSource&& source, auto selector, auto action) {
    if (!IsNullReference(selector) && !IsNullReference(action)) {
        for (auto&& item : source)
            if (std::invoke(selector, item)) std::invoke(action, item);
    }
    return std::forward<TSource>(source);
}

template <Sequence TSource>
TSource ForEach(TSource&& source, auto action) {
    return IEnumerableExtension::ForEach(std::forward<TSource>(source), AcceptAll{}, action);
}

/// Among the items that `considered` accepts, the first one that a sort by key would put first, and its key.
template <Sequence TSource, class TGetter>
auto FindBest(const TSource& source, TGetter keyGetter, SortMode mode, auto considered) {
    std::pair<ItemOf<TSource>, ResultOf<TGetter, TSource>> best{};
    bool found = false;
    for (const auto& item : source) {
        if (!considered(item)) continue;
        auto key = CallChecked(keyGetter, item);
        if (found) {
            const int order = CompareKeys(key, best.second);
            if (mode == SortMode::Asc ? order >= 0 : order <= 0) continue;
        }
        best = {item, std::move(key)};
        found = true;
    }
    return best;
}

inline constexpr auto IsPresent = [](const auto& item) { return !IsNullReference(item); };

/// Min and Max skip null items, and the first of equal keys wins.
auto Min(const Sequence auto& source, auto keyGetter, auto& minValue) {
    auto best = FindBest(source, keyGetter, SortMode::Asc, IsPresent);
    minValue = best.second;
    return best.first;
}

auto Max(const Sequence auto& source, auto keyGetter, auto& maxValue) {
    auto best = FindBest(source, keyGetter, SortMode::Desc, IsPresent);
    maxValue = best.second;
    return best.first;
}

auto Min(const Sequence auto& source, auto keyGetter) {
    return FindBest(source, keyGetter, SortMode::Asc, IsPresent).first;
}

auto Max(const Sequence auto& source, auto keyGetter) {
    return FindBest(source, keyGetter, SortMode::Desc, IsPresent).first;
}

/// Lazy: nothing runs until the result is walked. Without `allowNull`, null results are skipped.
template <Sequence TSource, class TSelector>
SelectedSequence<TSource, TSelector> Select(TSource&& source, TSelector selector, bool allowNull = true) {
    return {std::forward<TSource>(source), std::move(selector), allowNull};
}

template <Sequence TSource, class TSelector = std::identity>
List<ResultOf<TSelector, TSource>> ToList(const TSource& source, TSelector selector = {}) {
    List<ResultOf<TSelector, TSource>> results;
    for (const auto& item : source) results.Add(CallChecked(selector, item));
    return results;
}

template <Sequence TSource, class TSelector = std::identity>
std::vector<ResultOf<TSelector, TSource>> ToArray(const TSource& source, TSelector selector = {}) {
    auto results = IEnumerableExtension::ToList(source, selector);
    return {std::make_move_iterator(results.begin()), std::make_move_iterator(results.end())};
}

template <Sequence TSource>
Set<ItemOf<TSource>> ToHashSet(const TSource& source) {
    Set<ItemOf<TSource>> items;
    for (const auto& item : source) items.TryAdd(item);
    return items;
}

}  // namespace Tavo::Extension::IEnumerableExtension
