#pragma once

#include <functional>
#include <initializer_list>

#include "engine/base/containers/OrderedTable.h"

namespace Tavo::inline Engine {

/// A hash set that iterates in insertion order.
template <class T>
class Set {
    using Table = OrderedTable<T, T, std::identity>;

public:
    using value_type = T;
    using const_iterator = typename Table::const_iterator;

    Set() = default;
    Set(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }

    int Count() const { return _table.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(const T& item) const { return _table.Find(item) != nullptr; }
    /// The oldest item. Throws when there is none.
    const T& Front() const {
        if (IsEmpty()) ThrowBadIndex(0, 0);
        return *begin();
    }

    /// Throws ArgumentError for an item that is present.
    void Add(T item) {
        if (!TryAdd(std::move(item))) throw ArgumentError("The item has already been added.");
    }
    /// False for an item that is present.
    bool TryAdd(T item) {
        if (Contains(item)) return false;
        _table.Append(std::move(item));
        return true;
    }
    bool Remove(const T& item) { return _table.Remove(item); }
    void Clear() { _table.Clear(); }

    const_iterator begin() const { return _table.begin(); }
    const_iterator end() const { return _table.end(); }
    std::size_t size() const { return Count(); }

private:
    Table _table;
};

}  // namespace Tavo::inline Engine
