#pragma once

#include "engine/base/containers/List.h"
#include "engine/base/containers/OrderedTable.h"

namespace Tavo::inline Engine {

/// A hash map that iterates in insertion order. A duplicate Add and a missing key both throw.
///
/// Walking it gives pairs, whose key must be left as it is. Adding an entry may move the others.
template <class TKey, class TValue>
class Dictionary {
    struct KeyOf {
        const TKey& operator()(const std::pair<TKey, TValue>& entry) const { return entry.first; }
    };
    using Table = OrderedTable<std::pair<TKey, TValue>, TKey, KeyOf>;

public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<TKey, TValue>;
    using iterator = typename Table::iterator;
    using const_iterator = typename Table::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    int Count() const { return _table.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool ContainsKey(const TKey& key) const { return _table.Find(key) != nullptr; }

    /// The key's value, or null.
    const TValue* Find(const TKey& key) const {
        const auto* entry = _table.Find(key);
        return entry ? &entry->second : nullptr;
    }
    TValue* Find(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }

    /// Throws MissingKeyError for an absent key; Set and FindOrAdd are the forms that add.
    const TValue& operator[](const TKey& key) const {
        if (const auto* value = Find(key)) return *value;
        throw MissingKeyError();
    }
    TValue& operator[](const TKey& key) { return const_cast<TValue&>(std::as_const(*this)[key]); }

    TValue& Add(TKey key, TValue value) {
        if (ContainsKey(key)) throw ArgumentError("An item with the same key has already been added.");
        return _table.Append({std::move(key), std::move(value)}).second;
    }
    /// Adds or replaces; a replaced entry keeps its place in the order.
    TValue& Set(TKey key, TValue value) {
        if (auto* present = Find(key)) return *present = std::move(value);
        return _table.Append({std::move(key), std::move(value)}).second;
    }
    TValue& FindOrAdd(const TKey& key) {
        if (auto* present = Find(key)) return *present;
        return _table.Append({key, TValue()}).second;
    }

    bool Remove(const TKey& key) { return _table.Remove(key); }
    void Clear() { _table.Clear(); }
    /// Spares an empty dictionary from growing on its way to that many entries.
    void Reserve(int count) { _table.Reserve(count); }

    List<TKey> Keys() const {
        List<TKey> keys;
        for (const auto& entry : _table) keys.Add(entry.first);
        return keys;
    }
    List<TValue> Values() const {
        List<TValue> values;
        for (const auto& entry : _table) values.Add(entry.second);
        return values;
    }

    iterator begin() { return _table.begin(); }
    iterator end() { return _table.end(); }
    const_iterator begin() const { return _table.begin(); }
    const_iterator end() const { return _table.end(); }
    std::size_t size() const { return Count(); }

private:
    Table _table;
};

}  // namespace Tavo::inline Engine
