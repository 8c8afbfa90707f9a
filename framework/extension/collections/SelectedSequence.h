#pragma once

#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension {

/// A selector's results, computed as they are walked, and again on every walk. It refers to a source that is a
/// variable, and owns one that was a temporary.
template <Sequence TSource, class TSelector>
class SelectedSequence {
    using Position = decltype(std::begin(std::declval<const std::remove_reference_t<TSource>&>()));

public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ResultOf<const TSelector, TSource>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        Iterator(const SelectedSequence* owner, Position at) : _owner(owner), _at(at) { Settle(); }

        reference operator*() const { return _current; }
        Iterator& operator++() {
            ++_at;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void Settle() {
            for (; _at != std::cend(_owner->_source); ++_at) {
                _current = CallChecked(_owner->_selector, *_at);
                if (_owner->_allowNull || !IsNullReference(_current)) return;
            }
        }

        const SelectedSequence* _owner = nullptr;
        Position _at{};
        value_type _current{};
    };

    SelectedSequence(TSource&& source, TSelector selector, bool allowNull)
        : _source(std::forward<TSource>(source)), _selector(std::move(selector)), _allowNull(allowNull) {}

    Iterator begin() const { return {this, std::cbegin(_source)}; }
    Iterator end() const { return {this, std::cend(_source)}; }

private:
    TSource _source;
    TSelector _selector;
    bool _allowNull;
};

}  // namespace Tavo::Extension
