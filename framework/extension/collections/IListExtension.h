#pragma once

#include "engine/base/containers/Dictionary.h"
#include "framework/extension/collections/IEnumerableExtension.h"
#include "framework/extension/collections/RandomDraws.h"
#include "framework/extension/collections/sorting/SortRange.h"

/// Helpers on a List; those that do not change its length also take a vector, an array or a span. Where there is no
/// item to give, they give the item type's default value: zero, empty text or a null handle.
namespace Tavo::Extension::inline IListExtension {

bool IsEmpty(const Indexable auto& list) { return CountOf(list) == 0; }
bool IsNullOrEmpty(const Indexable auto& list) { return CountOf(list) == 0; }

// Searching

template <Indexable TList>
ItemOf<TList> ItemOrDefault(const TList& list, int index) {
    return index >= 0 && index < CountOf(list) ? ItemAt(list, index) : ItemOf<TList>();
}

template <Indexable TList, ItemFunction<TList> TPredicate>
int IndexOf(const TList& list, TPredicate comparison) {
    for (int i = 0; i < CountOf(list); ++i)
        if (CallChecked(comparison, ItemAt(list, i))) return i;
    return -1;
}

template <Indexable TList, ItemFunction<TList> TPredicate>
bool Contains(const TList& list, TPredicate predicate) {
    return IListExtension::IndexOf(list, predicate) >= 0;
}

auto Find(const Indexable auto& list, auto predicate) { return IEnumerableExtension::Find(list, predicate); }
auto FindAll(const Indexable auto& list, auto predicate) { return IEnumerableExtension::FindAll(list, predicate); }

template <Indexable TList, ItemFunction<TList> TPredicate = AcceptAll>
ItemOf<TList> First(const TList& list, TPredicate predicate = {}) {
    return IEnumerableExtension::Find(list, predicate);
}

template <Indexable TList, ItemFunction<TList> TPredicate = AcceptAll>
ItemOf<TList> Last(const TList& list, TPredicate predicate = {}) {
    int index = CountOf(list) - 1;
    while (index >= 0 && !CallChecked(predicate, ItemAt(list, index))) --index;
    return ItemOrDefault(list, index);
}

/// Up to `count` matches. A missing predicate matches every item.
template <std::input_iterator TIterator>
auto TakeMatches(TIterator at, TIterator end, int count, auto predicate) {
    List<std::iter_value_t<TIterator>> matches;
    for (; at != end && matches.Count() < count; ++at)
        if (IsNullReference(predicate) || std::invoke(predicate, *at)) matches.Add(*at);
    return matches;
}

template <class TPredicate = AcceptAll>
auto First(const Indexable auto& list, int count, TPredicate predicate = {}) {
    return TakeMatches(std::begin(list), std::end(list), count, predicate);
}

/// The last match comes first.
template <class TPredicate = AcceptAll>
auto Last(const Indexable auto& list, int count, TPredicate predicate = {}) {
    return TakeMatches(std::reverse_iterator(std::end(list)), std::reverse_iterator(std::begin(list)), count,
                       predicate);
}

template <class T>
T TryGetValue(const List<T>& list, const std::type_identity_t<T>& value) {
    return list.Contains(value) ? value : T();
}

template <class T>
T Before(const List<T>& list, const std::type_identity_t<T>& item) {
    return ItemOrDefault(list, list.IndexOf(item) - 1);
}

template <class T>
T After(const List<T>& list, const std::type_identity_t<T>& item) {
    const int index = list.IndexOf(item);
    return index < 0 ? T() : ItemOrDefault(list, index + 1);
}

// Walking

/// Visits the positions that the list has at the start. A missing selector or action does nothing.
template <Indexable TList>
TList VisitPositions(TList&& list, bool reverse, auto selector, auto action) {
    const int count = IsNullReference(selector) || IsNullReference(action) ? 0 : CountOf(list);
    for (int i = 0; i < count; ++i) {
        // A copy, because the action may add to the list or remove from it.
        const ItemOf<TList> item = ItemAt(list, reverse ? count - 1 - i : i);
        if (std::invoke(selector, item)) std::invoke(action, item);
    }
    return std::forward<TList>(list);
}

template <Indexable TList>
TList ForEach(TList&& list, auto action) {
    return VisitPositions(std::forward<TList>(list), false, AcceptAll{}, action);
}

template <Indexable TList>
TList ForEach(TList&& list, auto selector, auto action) {
    return VisitPositions(std::forward<TList>(list), false, selector, action);
}

/// The action may remove the item that it is given.
template <Indexable TList>
TList ForEachReverse(TList&& list, auto action) {
    return VisitPositions(std::forward<TList>(list), true, AcceptAll{}, action);
}

template <Indexable TList>
TList ForEachReverse(TList&& list, auto selector, auto action) {
    return VisitPositions(std::forward<TList>(list), true, selector, action);
}

// Adding

/// True when the item was inserted.
template <class T>
bool InsertUnique(List<T>& list, int index, const std::type_identity_t<T>& item) {
    if (list.Contains(item)) return false;
    list.Insert(index, item);
    return true;
}

/// True when the item was appended.
template <class T>
bool AddUnique(List<T>& list, const std::type_identity_t<T>& item) {
    return InsertUnique(list, list.Count(), item);
}

/// Returns how many items were inserted.
template <class T>
int InsertRangeUnique(List<T>& list, int startIndex, const Sequence auto& items) {
    int inserted = 0;
    for (const auto& item : items) inserted += InsertUnique(list, startIndex + inserted, item);
    return inserted;
}

// Removing and reordering

/// An `int` is a position, also in a list of `int`. One past the end gives the default value; a negative one throws.
template <class T>
T GetAndRemove(List<T>& list, int index) {
    if (index >= list.Count()) return T();
    T item = std::move(list[index]);
    list.RemoveAt(index);
    return item;
}

template <class T, std::convertible_to<T> TValue>
requires(!std::same_as<TValue, int>) T GetAndRemove(List<T>& list, const TValue& value) {
    T item = value;
    return !IsNullReference(item) && list.Remove(item) ? item : T();
}

template <Indexable TList>
TList SwitchPos(TList&& list, int index1, int index2) {
    std::ranges::swap(ItemAt(list, index1), ItemAt(list, index2));
    return std::forward<TList>(list);
}

/// A move that would pass either end is refused, not shortened.
template <class T>
bool MoveItem(List<T>& list, T item, int offset) {
    const int index = list.IndexOf(item);
    if (index < 0 || offset < -index || offset >= list.Count() - index) return false;
    list.RemoveAt(index);
    list.Insert(index + offset, std::move(item));
    return true;
}

template <class T>
bool MoveUp(List<T>& list, const std::type_identity_t<T>& item, int step = 1) {
    return step > 0 && MoveItem(list, item, -step);
}

template <class T>
bool MoveDown(List<T>& list, const std::type_identity_t<T>& item, int step = 1) {
    return step > 0 && MoveItem(list, item, step);
}

/// How many items go of the run of equal ones that starts at `first`. A lone or null item is no run.
template <std::input_iterator TIterator>
int RepeatsToRemove(TIterator first, TIterator end, bool persistOne) {
    if (first == end || IsNullReference(*first)) return 0;
    const auto run = std::find_if(std::next(first), end, [&](const auto& item) { return item != *first; }) - first;
    return run > 1 ? static_cast<int>(run) - persistOne : 0;
}

template <GrowableList TList>
TList RemoveStartRepeat(TList&& list, bool persistOne = true) {
    list.RemoveRange(persistOne && !list.IsEmpty(), RepeatsToRemove(list.begin(), list.end(), persistOne));
    return std::forward<TList>(list);
}

template <GrowableList TList>
TList RemoveEndRepeat(TList&& list, bool persistOne = true) {
    const int count =
        RepeatsToRemove(std::reverse_iterator(list.end()), std::reverse_iterator(list.begin()), persistOne);
    list.RemoveRange(list.Count() - count, count);
    return std::forward<TList>(list);
}

/// Keeps the first of each value, in place.
template <GrowableList TList>
TList Distinct(TList&& list) {
    List<ItemOf<TList>> kept;
    InsertRangeUnique(kept, 0, list);
    list = std::move(kept);
    return std::forward<TList>(list);
}

// Ranking

/// Of equal keys the first wins.
template <Indexable TList, ItemFunction<TList> TGetter = std::identity>
ItemOf<TList> Min(const TList& list, TGetter keyGetter = {}) {
    return IEnumerableExtension::FindBest(list, keyGetter, SortMode::Asc, AcceptAll{}).first;
}

template <Indexable TList, ItemFunction<TList> TGetter = std::identity>
ItemOf<TList> Max(const TList& list, TGetter keyGetter = {}) {
    return IEnumerableExtension::FindBest(list, keyGetter, SortMode::Desc, AcceptAll{}).first;
}

/// The first `count` items in sorted order. An empty list gives none; any other throws OutOfRangeError when it is
/// too short.
template <Indexable TList>
List<ItemOf<TList>> TakeSorted(const TList& list, const Comparison<ItemOf<TList>>& comparison, int count) {
    if (CountOf(list) > 0 && count > CountOf(list)) throw OutOfRangeError();
    auto sorted = IEnumerableExtension::ToList(list);
    SortRange(sorted, 0, sorted.Count(), comparison);
    return IEnumerableExtension::First(sorted, count);
}

template <Indexable TList>
List<ItemOf<TList>> Min(const TList& list, auto keyGetter, int count) {
    return TakeSorted(list, GetAscComparison<ItemOf<TList>>({keyGetter}), count);
}

template <Indexable TList>
List<ItemOf<TList>> Max(const TList& list, auto keyGetter, int count) {
    return TakeSorted(list, GetDescComparison<ItemOf<TList>>({keyGetter}), count);
}

auto Min(const Indexable auto& list, int count) { return IListExtension::Min(list, std::identity{}, count); }
auto Max(const Indexable auto& list, int count) { return IListExtension::Max(list, std::identity{}, count); }

// Converting

auto ToList(const Indexable auto& list, auto selector) { return IEnumerableExtension::ToList(list, selector); }

/// Throws ArgumentError when two items give the same key.
template <Indexable TList, class TGetKey, class TGetValue = std::identity>
auto ToDictionary(const TList& list, TGetKey getKeyFunc, TGetValue getValueFunc = {}) {
    Dictionary<ResultOf<TGetKey, TList>, ResultOf<TGetValue, TList>> dictionary;
    for (const auto& item : list) {
        auto key = CallChecked(getKeyFunc, item);
        dictionary.Add(std::move(key), CallChecked(getValueFunc, item));
    }
    return dictionary;
}

// Drawing at random

inline RandomSource& Rand() {
    static RandomSource source;
    return source;
}

/// Answers an integer or a float, 0 or more.
template <class TGetter, class TList>
concept WeightGetter =
    ItemFunction<TGetter, TList> && std::is_arithmetic_v<ResultOf<TGetter, TList>> && !ItemPredicate<TGetter, TList>;

auto Random(const Indexable auto& list) { return DrawItem(IListExtension::Rand(), list); }

template <Indexable TList, ItemPredicate<TList> TPredicate>
ItemOf<TList> Random(const TList& list, TPredicate predicate) {
    return IListExtension::Random(IEnumerableExtension::FindAll(list, predicate));
}

/// Gives fewer than `count` items when the list has too few distinct ones, and none from an empty list.
/// Throws OutOfRangeError when `count` is above the length of any other.
template <Indexable TList>
List<ItemOf<TList>> Random(const TList& list, int count, bool allowRepeat = false) {
    if (CountOf(list) > 0 && count > CountOf(list)) throw OutOfRangeError();
    List<ItemOf<TList>> drawn;
    auto left = IEnumerableExtension::ToList(list);
    while (drawn.Count() < count && !left.IsEmpty()) {
        const auto& last = drawn.Add(IListExtension::Random(left));
        if (!allowRepeat) left.RemoveAll([&](const auto& item) { return item == last; });
    }
    return drawn;
}

/// An item's chance is its share of the weights. When all weights are 0 the first item is drawn.
template <Indexable TList, WeightGetter<TList> TGetter>
ItemOf<TList> Random(const TList& list, TGetter weightGetter) {
    if (CountOf(list) == 0) return ItemOf<TList>();
    const auto weightAt = [&](int index) { return CallChecked(weightGetter, ItemAt(list, index)); };
    return ItemAt(list, DrawPositionByWeight(IListExtension::Rand(), CountOf(list), weightAt));
}

/// Distinct items by weight: at least one, and fewer than `count` when only weightless ones are left.
template <Indexable TList, WeightGetter<TList> TGetter>
List<ItemOf<TList>> Random(const TList& list, TGetter weightGetter, int count) {
    List<ItemOf<TList>> drawn;
    auto left = IEnumerableExtension::ToList(list);
    while (drawn.Count() < std::max(count, 1) && !left.IsEmpty()) {
        const auto& last = drawn.Add(IListExtension::Random(left, weightGetter));
        left.RemoveAll([&](const auto& item) { return item == last || !(std::invoke(weightGetter, item) > 0); });
    }
    return drawn;
}

}  // namespace Tavo::Extension::inline IListExtension
