#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension {

/// A collection in consecutive chunks of a fixed count, each copied when the walk reaches it. The walk reads the
/// collection's length at every step, so it sees a List that grew or shrank since the sequence was made, and every
/// walk starts again at the front. It refers to a source that is a variable, and owns one that was a temporary.
template <Indexable TSource>
class ChunkSequence {
public:
    using Chunk = std::vector<ItemOf<TSource>>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Chunk;
        using difference_type = std::ptrdiff_t;
        using pointer = const Chunk*;
        using reference = const Chunk&;

        Iterator() = default;
        explicit Iterator(const ChunkSequence* owner) : _owner(owner) { Settle(); }

        reference operator*() const { return _current; }
        Iterator& operator++() {
            _at += _owner->_count;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        /// The end is not a position: an iterator is there once the collection holds nothing at its position.
        bool operator==(const Iterator& other) const {
            if (!_owner || !other._owner) return AtEnd() && other.AtEnd();
            return _at == other._at;
        }

    private:
        bool AtEnd() const { return !_owner || _at >= CountOf(_owner->_source); }
        void Settle() {
            if (AtEnd()) return;
            const auto& source = _owner->_source;
            const auto first = std::begin(source) + _at;
            _current.assign(first, first + std::min(_owner->_count, CountOf(source) - _at));
            if (_owner->_padToLength) _current.resize(_owner->_count);
        }

        const ChunkSequence* _owner = nullptr;
        int _at = 0;
        Chunk _current;
    };

    ChunkSequence(TSource&& source, int count, bool padToLength)
        : _source(std::forward<TSource>(source)), _count(count), _padToLength(padToLength) {}

    Iterator begin() const { return Iterator(this); }
    Iterator end() const { return {}; }

private:
    TSource _source;
    int _count;
    bool _padToLength;
};

}  // namespace Tavo::Extension
