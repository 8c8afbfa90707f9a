#pragma once

#include <concepts>

#include "engine/base/Numeric.h"

/// The four operations for any kind of number. Integers wrap, and divide by zero to 0; the others are as they are.
namespace Tavo::Data::Arithmetic {

inline constexpr auto Add = []<class T>(const T& a, const T& b) -> T {
    if constexpr (std::integral<T>)
        return WrappingAdd(a, b);
    else
        return a + b;
};

inline constexpr auto Subtract = []<class T>(const T& a, const T& b) -> T {
    if constexpr (std::integral<T>)
        return WrappingSubtract(a, b);
    else
        return a - b;
};

inline constexpr auto Multiply = []<class T>(const T& a, const T& b) -> T {
    if constexpr (std::integral<T>)
        return WrappingMultiply(a, b);
    else
        return a * b;
};

inline constexpr auto Divide = []<class T>(const T& a, const T& b) -> T {
    if constexpr (std::integral<T>)
        return WrappingDivide(a, b);
    else
        return a / b;
};

}  // namespace Tavo::Data::Arithmetic
