#include "framework/maths/util/WholeNumbers.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Numeric.h"

namespace Tavo::Maths::inline MathUtil {
namespace {

/// Every step is itself a binomial coefficient, no larger than the last, so nothing overflows on the way.
std::uint64_t Choose(std::uint64_t n, std::uint64_t k) {
    if (k > n) return 0;
    k = std::min(k, n - k);
    std::uint64_t ways = 1;
    for (std::uint64_t i = 1; i <= k; ++i) {
        const std::uint64_t common = std::gcd(ways, i);
        const std::uint64_t factor = (n - k + i) / (i / common);
        if (ways / common > std::numeric_limits<std::uint64_t>::max() / factor) throw OverflowError();
        ways = ways / common * factor;
    }
    return ways;
}

}  // namespace

int Lcm(int a, int b) { return WrappingMultiply(WrappingDivide(a, Gcd(a, b)), b); }

bool IsPrime(std::int64_t value) {
    if (value < 2 || value % 2 == 0) return value == 2;
    for (std::int64_t divisor = 3; divisor <= value / divisor; divisor += 2)
        if (value % divisor == 0) return false;
    return true;
}

List<int> DividersOf(int value) {
    const std::int64_t magnitude = std::abs(std::int64_t{value});
    List<int> small, large;
    for (int divisor = 1; divisor <= magnitude / divisor; ++divisor) {
        if (magnitude % divisor != 0) continue;
        small.Add(divisor);
        const std::int64_t partner = magnitude / divisor;
        if (partner != divisor && std::in_range<int>(partner)) large.Insert(0, static_cast<int>(partner));
    }
    small.AddRange(large);
    return small;
}

List<int> CommonDividersOf(int a, int b) { return DividersOf(a == 0 || b == 0 ? 0 : Gcd(a, b)); }

int Fibonacci(int n) {
    int current = 0, next = 1;
    for (int i = 0; i < n; ++i) current = std::exchange(next, WrappingAdd(current, next));
    return current;
}

std::uint64_t Factorial(std::uint32_t n) { return RisingFactorial(1, n); }

std::uint64_t FallingFactorial(std::uint32_t n, std::uint32_t x) { return x > n ? 0 : RisingFactorial(n - x + 1, x); }

std::uint64_t RisingFactorial(std::uint32_t n, std::uint32_t x) {
    std::uint64_t product = 1;
    for (std::uint64_t i = 0; i < x && product != 0; ++i) product *= n + i;
    return product;
}

std::uint64_t BinomialCoefficient(std::uint32_t n, std::uint32_t k) { return Choose(n, k); }

std::uint64_t RisingBinomialCoefficient(std::uint32_t n, std::uint32_t k) {
    return k == 0 ? 1 : Choose(std::uint64_t{n} + k - 1, k);
}

}  // namespace Tavo::Maths::inline MathUtil
