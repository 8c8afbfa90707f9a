#pragma once

#include <concepts>
#include <utility>

#include "engine/base/Hash.h"

namespace Tavo::Data {

/// Two keys as one. Unless `CheckSequence` is set, keys of one type are also equal the other way round.
template <class TKey1, class TKey2>
class CompositeKey {
public:
    bool CheckSequence;

    CompositeKey(TKey1 key1, TKey2 key2) : CompositeKey(false, std::move(key1), std::move(key2)) {}
    CompositeKey(bool checkSequence, TKey1 key1, TKey2 key2)
        : CheckSequence(checkSequence), _key1(std::move(key1)), _key2(std::move(key2)) {}

    const TKey1& Key1() const { return _key1; }
    const TKey2& Key2() const { return _key2; }

    /// Only this key's `CheckSequence` counts.
    bool Equals(const CompositeKey& other) const {
        if (_key1 == other._key1 && _key2 == other._key2) return true;
        if constexpr (std::same_as<TKey1, TKey2>) return !CheckSequence && _key1 == other._key2 && _key2 == other._key1;
        return false;
    }
    bool operator==(const CompositeKey& other) const { return Equals(other); }

    /// The same for either order.
    std::size_t Hash() const {
        const std::size_t a = Hasher{}(_key1), b = Hasher{}(_key2);
        return a == b ? a : a ^ b;
    }

private:
    TKey1 _key1;
    TKey2 _key2;
};

}  // namespace Tavo::Data
