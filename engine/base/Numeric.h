#pragma once

// The conversions that C++ leaves undefined or to the rounding mode. Each has one answer here.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Tavo::inline Engine {

/// The nearest whole number; halves go to the even neighbour.
template <std::floating_point F>
F RoundHalfEven(F value) {
    return std::rint(value);  // Nothing changes the rounding mode from its default.
}

/// Truncates toward zero. Values beyond the range give its nearer end, and not-a-number gives 0.
template <std::integral I = int, std::floating_point F>
constexpr I TruncateTo(F value) {
    using Limits = std::numeric_limits<I>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<F>(Limits::min())) return Limits::min();
    if (value >= static_cast<F>(Limits::max())) return Limits::max();
    return static_cast<I>(value);
}

template <std::integral I = int, std::floating_point F>
I RoundTo(F value) {
    return TruncateTo<I>(RoundHalfEven(value));
}

template <std::integral I = int, std::floating_point F>
I FloorTo(F value) {
    return TruncateTo<I>(std::floor(value));
}

template <std::integral I = int, std::floating_point F>
I CeilTo(F value) {
    return TruncateTo<I>(std::ceil(value));
}

template <std::integral I>
constexpr I WrappingAdd(I a, std::type_identity_t<I> b) {
    return static_cast<I>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::integral I>
constexpr I WrappingSubtract(I a, std::type_identity_t<I> b) {
    return static_cast<I>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <std::integral I>
constexpr I WrappingMultiply(I a, std::type_identity_t<I> b) {
    return static_cast<I>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

/// A division by zero gives 0, and the smallest value divided by -1 wraps to itself.
template <std::integral I>
constexpr I WrappingDivide(I a, std::type_identity_t<I> b) {
    if (b == 0) return 0;
    if (std::is_signed_v<I> && b == static_cast<I>(-1)) return WrappingSubtract(I{0}, a);
    return static_cast<I>(a / b);
}

/// The remainder that goes with WrappingDivide: by zero it is the dividend.
template <std::integral I>
constexpr I WrappingRemainder(I a, std::type_identity_t<I> b) {
    return WrappingSubtract(a, WrappingMultiply(WrappingDivide(a, b), b));
}

}  // namespace Tavo::inline Engine
