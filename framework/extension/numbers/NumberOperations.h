#pragma once

// The operations that several number types share, written once. Each type's own namespace names those that it offers.

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

#include "engine/base/Numeric.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/base/time/TimeSpan.h"
#include "framework/extension/collections/SelectedSequence.h"

namespace Tavo::Extension::NumberOperations {

/// Keeps the first argument in charge of the type.
template <class T>
using Same = std::type_identity_t<T>;

template <class T>
constexpr T ClampMin(T value, Same<T> min) {
    return value < min ? min : value;
}

template <class T>
constexpr T ClampMax(T value, Same<T> max) {
    return value > max ? max : value;
}

/// `max` wins when it is below `min`.
template <class T>
constexpr T Clamp(T value, Same<T> min, Same<T> max) {
    return ClampMax(ClampMin(value, min), max);
}

constexpr auto ClampMin0(auto value) { return ClampMin(value, 0); }
constexpr auto ClampMax0(auto value) { return ClampMax(value, 0); }
constexpr auto Clamp01(auto value) { return Clamp(value, 0, 1); }

/// Both ends are included.
template <class T>
constexpr bool IsInRange(T value, Same<T> minValue, Same<T> maxValue) {
    return value >= minValue && value <= maxValue;
}

template <class T>
constexpr double InRange(T value, Same<T> minValue, Same<T> maxValue, Same<T> defaultValue) {
    return static_cast<double>(IsInRange(value, minValue, maxValue) ? value : defaultValue);
}

/// The most negative integer stays as it is.
template <std::signed_integral T>
constexpr T Abs(T value) {
    return value < 0 ? WrappingSubtract(T{0}, value) : value;
}
auto Abs(std::floating_point auto value) { return std::abs(value); }
inline Decimal Abs(const Decimal& value) { return value.Abs(); }

/// The absolute values, worked out as they are walked.
template <Sequence TSource>
auto Abs(TSource&& values) {
    constexpr auto absolute = [](const auto& value) { return NumberOperations::Abs(value); };
    return SelectedSequence<TSource, decltype(absolute)>(std::forward<TSource>(values), absolute, true);
}

/// Halves go to the even digit. More points than the type has, or fewer than 0, raise OutOfRangeError.
inline Decimal RoundDecimalPoints(const Decimal& value, int decimalPoints) { return value.Round(decimalPoints); }

template <std::floating_point T>
T RoundDecimalPoints(T value, int decimalPoints) {
    if (!IsInRange(decimalPoints, 0, 15)) throw OutOfRangeError("A number rounds to between 0 and 15 places.");
    if (std::abs(value) >= 1e16) return value;  // It has no fraction, and scaling it could overflow.
    const double power = std::pow(10.0, decimalPoints);
    return static_cast<T>(RoundHalfEven(value * power) / power);
}

auto RoundToTwoDecimalPoints(const auto& value) { return RoundDecimalPoints(value, 2); }

inline TimeSpan ToDays(double value) { return TimeSpan::FromDays(value); }
inline TimeSpan ToHours(double value) { return TimeSpan::FromHours(value); }
inline TimeSpan ToMinutes(double value) { return TimeSpan::FromMinutes(value); }
inline TimeSpan ToSeconds(double value) { return TimeSpan::FromSeconds(value); }
inline TimeSpan ToMilliseconds(double value) { return TimeSpan::FromMilliseconds(value); }

/// Runs the action `value` times, with the index if it takes one.
template <std::integral T, class TAction>
void Times(T value, TAction action) {
    for (T index = 0; index < value; ++index) {
        if constexpr (std::invocable<TAction&, T>)
            CallChecked(action, index);
        else
            CallChecked(action);
    }
}

constexpr bool IsEven(std::integral auto value) { return value % 2 == 0; }
constexpr bool IsOdd(std::integral auto value) { return !IsEven(value); }

/// Despite its name, the smallest power of two that is at least the value, and at least 2. Raises OverflowError when
/// the type has none.
template <std::signed_integral T>
T ToPrime(T value) {
    if (value > std::numeric_limits<T>::max() / 2 + 1) throw OverflowError();
    return static_cast<T>(std::bit_ceil(static_cast<std::make_unsigned_t<T>>(ClampMin(value, 2))));
}

}  // namespace Tavo::Extension::NumberOperations
