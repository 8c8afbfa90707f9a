#pragma once

#include <functional>

#include "engine/base/Hash.h"

namespace Tavo::Util {

/// When two keys count as the same. Equal keys must have equal hashes.
template <class TV>
struct KeyEquality {
    std::function<bool(const TV&, const TV&)> Equals;
    std::function<std::size_t(const TV&)> GetHashCode;
};

/// Matches values by a key taken from each. It also serves as the hash and the equality of a standard hashed container.
template <class T, class TV>
class CommonEqualityComparer {
public:
    using KeySelector = std::function<TV(const T&)>;

    explicit CommonEqualityComparer(KeySelector keySelector, KeyEquality<TV> comparer = {std::equal_to(), Hasher()})
        : _keySelector(std::move(keySelector)), _comparer(std::move(comparer)) {}
    virtual ~CommonEqualityComparer() = default;

    virtual bool Equals(const T& x, const T& y) const { return _comparer.Equals(_keySelector(x), _keySelector(y)); }
    virtual std::size_t GetHashCode(const T& obj) const { return _comparer.GetHashCode(_keySelector(obj)); }
    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    std::size_t operator()(const T& obj) const { return GetHashCode(obj); }

private:
    KeySelector _keySelector;
    KeyEquality<TV> _comparer;
};

}  // namespace Tavo::Util
