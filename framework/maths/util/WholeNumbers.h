#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <numeric>

#include "engine/base/containers/List.h"

namespace Tavo::Maths::inline MathUtil {

// Results that do not fit their type wrap around.

/// Of the absolute values; 0 for two zeros.
template <std::signed_integral I>
I Gcd(I a, std::type_identity_t<I> b) {
    const auto magnitude = [](I n) { return n < 0 ? -static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n); };
    return static_cast<I>(std::gcd(magnitude(a), magnitude(b)));
}

template <std::signed_integral I>
bool IsRelativelyPrime(I a, std::type_identity_t<I> b) {
    return Gcd(a, b) == 1;
}

int Lcm(int a, int b);
bool IsPrime(std::int64_t value);
constexpr bool IsPowerOfTwo(std::uint64_t value) { return std::has_single_bit(value); }

/// The positive divisors, ascending; none for 0.
List<int> DividersOf(int value);
List<int> CommonDividersOf(int a, int b);

/// 0 for n of 0 or less.
int Fibonacci(int n);

std::uint64_t Factorial(std::uint32_t n);
/// The product of x factors from n downward.
std::uint64_t FallingFactorial(std::uint32_t n, std::uint32_t x);
/// The product of x factors from n upward.
std::uint64_t RisingFactorial(std::uint32_t n, std::uint32_t x);
/// These two never wrap: a result beyond 64 bits throws OverflowError.
std::uint64_t BinomialCoefficient(std::uint32_t n, std::uint32_t k);
std::uint64_t RisingBinomialCoefficient(std::uint32_t n, std::uint32_t k);

}  // namespace Tavo::Maths::inline MathUtil
