#pragma once

#include <algorithm>
#include <compare>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

/// Walks a list by position and checks each access, so a list that changes under a loop throws at worst.
template <class TList, class TItem>
class ListIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<TItem>;
    using difference_type = std::ptrdiff_t;
    using pointer = TItem*;
    using reference = TItem&;

    ListIterator() = default;
    ListIterator(TList* list, difference_type index) : _list(list), _index(index) {}

    TItem& operator*() const { return (*_list)[static_cast<int>(_index)]; }
    TItem* operator->() const { return &**this; }
    TItem& operator[](difference_type offset) const { return *(*this + offset); }

    ListIterator& operator+=(difference_type offset) {
        _index += offset;
        return *this;
    }
    ListIterator& operator-=(difference_type offset) { return *this += -offset; }
    ListIterator& operator++() { return *this += 1; }
    ListIterator& operator--() { return *this -= 1; }
    ListIterator operator++(int) { return {_list, _index++}; }
    ListIterator operator--(int) { return {_list, _index--}; }
    ListIterator operator+(difference_type offset) const { return {_list, _index + offset}; }
    ListIterator operator-(difference_type offset) const { return {_list, _index - offset}; }
    friend ListIterator operator+(difference_type offset, ListIterator at) { return at + offset; }
    difference_type operator-(const ListIterator& other) const { return _index - other._index; }

    bool operator==(const ListIterator& other) const { return _index == other._index; }
    std::strong_ordering operator<=>(const ListIterator& other) const { return _index <=> other._index; }

private:
    TList* _list = nullptr;
    difference_type _index = 0;
};

/// A growable sequence whose every access is checked: a bad index throws OutOfRangeError.
///
/// This is the list of fields, saved records and interfaces. It is a value: copying it copies the items.
template <class T>
class List {
public:
    using value_type = T;
    using iterator = ListIterator<List, T>;
    using const_iterator = ListIterator<const List, const T>;

    List() = default;
    List(std::initializer_list<T> items) : _items(items) {}
    template <std::input_iterator TIterator>
    List(TIterator first, TIterator last) : _items(first, last) {}

    static List Filled(int count, const T& item = T()) {
        List list;
        list._items.assign(CheckedCount(count), item);
        return list;
    }

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool HasIndex(int index) const { return static_cast<std::size_t>(index) < _items.size(); }

    T& operator[](int index) { return _items[CheckedIndex(index)]; }
    const T& operator[](int index) const { return _items[CheckedIndex(index)]; }
    T& Front() { return (*this)[0]; }
    const T& Front() const { return (*this)[0]; }
    T& Back() { return (*this)[Count() - 1]; }
    const T& Back() const { return (*this)[Count() - 1]; }

    /// The position of the first equal item, or -1.
    int IndexOf(const T& item) const {
        const auto at = std::find(_items.begin(), _items.end(), item);
        return at == _items.end() ? -1 : static_cast<int>(at - _items.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    T& Add(T item) { return _items.emplace_back(std::move(item)); }
    template <class TRange = List>
    void AddRange(const TRange& items) {
        for (auto&& item : items) Add(item);
    }
    void Insert(int index, T item) {
        if (index != Count()) CheckedIndex(index);
        _items.insert(_items.begin() + index, std::move(item));
    }

    /// Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) { _items.erase(_items.begin() + CheckedIndex(index)); }
    void RemoveRange(int index, int count) {
        if (index < 0 || count < 0 || count > Count() - index) ThrowBadIndex(0LL + index + count, Count());
        _items.erase(_items.begin() + index, _items.begin() + index + count);
    }
    /// Returns how many items went.
    template <class TPredicate>
    int RemoveAll(TPredicate predicate) {
        return static_cast<int>(std::erase_if(_items, predicate));
    }
    T PopBack() {
        T item = std::move(Back());
        _items.pop_back();
        return item;
    }
    void Clear() { _items.clear(); }
    void Resize(int count) { _items.resize(CheckedCount(count)); }
    void Reserve(int count) { _items.reserve(CheckedCount(count)); }

    /// The items in place and unchecked, for hot loops. Valid until the list next grows or shrinks.
    std::span<T> Span() { return _items; }
    std::span<const T> Span() const { return _items; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Count()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    bool operator==(const List& other) const { return _items == other._items; }

private:
    int CheckedIndex(int index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, Count());
        return index;
    }
    static std::size_t CheckedCount(int count) {
        if (count < 0) ThrowBadIndex(count, 0);
        return static_cast<std::size_t>(count);
    }

    // A vector of bool cannot hand out references to its items.
    std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>> _items;
};

}  // namespace Tavo::inline Engine
