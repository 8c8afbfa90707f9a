#pragma once

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

/// The hash table under Dictionary and Set: entries in insertion order, chained by position.
///
/// A removed entry leaves a gap until an insertion finds the table full and closes the gaps. So removing never moves
/// an entry, and a table that has reached its working size allocates nothing.
template <class TEntry, class TKey, class TKeyOf>
class OrderedTable {
public:
    /// Survives removals. After an insertion it may skip entries, and it throws rather than read a removed one.
    template <class TTable, class TItem>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = TItem*;
        using reference = TItem&;

        Iterator() = default;
        Iterator(TTable* table, int index) : _table(table), _index(table->NextUsed(index)) {}

        TItem& operator*() const {
            // None, past the end or removed; one unsigned test covers the first two.
            if (static_cast<std::size_t>(_index) >= _table->_nodes.size() || !_table->_nodes[_index].Entry)
                throw InvalidOperationError("The collection changed while it was walked.");
            return *_table->_nodes[_index].Entry;
        }
        TItem* operator->() const { return &**this; }
        Iterator& operator++() { return *this = Iterator(_table, _index + 1); }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        TTable* _table = nullptr;
        int _index = None;
    };
    using iterator = Iterator<OrderedTable, TEntry>;
    using const_iterator = Iterator<const OrderedTable, const TEntry>;

    OrderedTable() = default;
    OrderedTable(const OrderedTable&) = default;
    OrderedTable(OrderedTable&& other) noexcept { Swap(other); }
    OrderedTable& operator=(OrderedTable other) noexcept {
        Swap(other);
        return *this;
    }

    int Count() const { return _count; }

    const TEntry* Find(const TKey& key) const {
        if (_count == 0) return nullptr;
        for (int i = _buckets[BucketOf(key)]; i != None; i = _nodes[i].Next)
            if (TKeyOf{}(*_nodes[i].Entry) == key) return &*_nodes[i].Entry;
        return nullptr;
    }
    TEntry* Find(const TKey& key) { return const_cast<TEntry*>(std::as_const(*this).Find(key)); }

    /// The entry's key must be absent.
    TEntry& Append(TEntry entry) {
        if (_nodes.size() >= _buckets.size()) Rebuild();
        _nodes.push_back({std::move(entry), None});
        Link(static_cast<int>(_nodes.size()) - 1);
        ++_count;
        return *_nodes.back().Entry;
    }

    bool Remove(const TKey& key) {
        if (_count == 0) return false;
        for (int* link = &_buckets[BucketOf(key)]; *link != None; link = &_nodes[*link].Next) {
            Node& node = _nodes[*link];
            if (!(TKeyOf{}(*node.Entry) == key)) continue;
            // The entry's destructor may use this table, so it runs once the table is whole again.
            [[maybe_unused]] const auto removed = std::exchange(node.Entry, std::nullopt);
            *link = node.Next;
            --_count;
            while (!_nodes.empty() && !_nodes.back().Entry) _nodes.pop_back();
            _first = _count == 0 ? 0 : NextUsed(_first);
            return true;
        }
        return false;
    }

    /// Makes room for that many entries, in a table that is empty.
    void Reserve(int count) {
        if (_count > 0 || count <= 0) return;
        _nodes.reserve(count);
        _buckets.assign(std::bit_ceil(_nodes.capacity()), None);
    }

    void Clear() {
        if (_nodes.empty()) return;
        std::fill(_buckets.begin(), _buckets.end(), None);
        _count = _first = 0;
        _nodes.clear();
    }

    iterator begin() { return {this, _first}; }
    iterator end() { return {}; }
    const_iterator begin() const { return {this, _first}; }
    const_iterator end() const { return {}; }

private:
    static constexpr int None = -1;

    struct Node {
        std::optional<TEntry> Entry;
        int Next;
    };

    std::size_t BucketOf(const TKey& key) const {
        // Spreads keys whose hashes differ only in a few bits, as pointers and counters do.
        return ((Hasher{}(key)*0x9e3779b97f4a7c15ULL) >> 32) & (_buckets.size() - 1);
    }

    int NextUsed(int index) const {
        for (; static_cast<std::size_t>(index) < _nodes.size(); ++index)
            if (_nodes[index].Entry) return index;
        return None;
    }

    void Link(int index) {
        _nodes[index].Next = std::exchange(_buckets[BucketOf(TKeyOf{}(*_nodes[index].Entry))], index);
    }

    void Rebuild() {
        std::erase_if(_nodes, [](const Node& node) { return !node.Entry; });
        _buckets.assign(std::max({std::size_t{4}, _buckets.size(), std::bit_ceil(_nodes.size() * 2)}), None);
        _nodes.reserve(_buckets.size());
        _first = 0;
        for (int i = 0; i < _count; ++i) Link(i);
    }

    void Swap(OrderedTable& other) noexcept {
        _nodes.swap(other._nodes);
        _buckets.swap(other._buckets);
        std::swap(_count, other._count);
        std::swap(_first, other._first);
    }

    std::vector<Node> _nodes;
    std::vector<int> _buckets;
    int _count = 0;
    int _first = 0;  ///< No entry lies before this position.
};

}  // namespace Tavo::inline Engine
