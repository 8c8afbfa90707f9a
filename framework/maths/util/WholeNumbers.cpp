#include "framework/maths/util/WholeNumbers.h"

#include <cstdlib>
#include <utility>

#include "engine/base/Numeric.h"

namespace Tavo::Maths::inline MathUtil {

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

std::uint64_t BinomialCoefficient(std::uint32_t n, std::uint32_t k) {
    return WrappingDivide(FallingFactorial(n, k), Factorial(k));
}

std::uint64_t RisingBinomialCoefficient(std::uint32_t n, std::uint32_t k) {
    return WrappingDivide(RisingFactorial(n, k), Factorial(k));
}

}  // namespace Tavo::Maths::inline MathUtil
