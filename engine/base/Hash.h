#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace Tavo::inline Engine {

template <class T>
concept HasHashMember = requires(const T& value) {
    { value.Hash() } -> std::convertible_to<std::size_t>;
};

template <class T>
concept Hashable = HasHashMember<T> || std::is_default_constructible_v<std::hash<T>>;

/// Hashes with the type's own `Hash()` member where it has one, and otherwise with `std::hash`.
struct Hasher {
    template <Hashable T>
    std::size_t operator()(const T& value) const {
        if constexpr (HasHashMember<T>)
            return static_cast<std::size_t>(value.Hash());
        else
            return std::hash<T>{}(value);
    }

    template <class A, class B>
    std::size_t operator()(const std::pair<A, B>& pair) const;
};

/// One hash for several values, in order.
template <class... T>
std::size_t HashOf(const T&... values) {
    std::size_t seed = 0;
    ((seed ^= Hasher{}(values) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)), ...);
    return seed;
}

template <class A, class B>
std::size_t Hasher::operator()(const std::pair<A, B>& pair) const {
    return HashOf(pair.first, pair.second);
}

}  // namespace Tavo::inline Engine
