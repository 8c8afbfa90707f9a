#pragma once

#include <cmath>

#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension {

/// Has a `CompareTo` member that answers a negative number, zero or a positive number, or else a `<`.
template <class T>
concept Comparable = requires(const T& key) {
    key.CompareTo(key);
}
|| requires(const T& key) { key < key; };

/// The order of all keys in this library. Not-a-number sorts below every number and equals itself, and text goes by
/// code point. Null sorts first, but is a NullReferenceError as the key that is asked.
template <Comparable T>
int CompareKeys(const T& key, const T& other) {
    if (IsNullReference(key)) ThrowNullReference();
    if (IsNullReference(other)) return 1;
    if constexpr (std::floating_point<T>) {
        if (std::isnan(key) || std::isnan(other)) return std::isnan(other) - std::isnan(key);
    }
    if constexpr (requires { key.CompareTo(other); })
        return key.CompareTo(other);
    else
        return (other < key) - (key < other);
}

/// Each of these throws ArgumentError for a null value.
inline namespace IComparableExtension {

template <Comparable T>
int CompareValue(const T& value, const T& other) {
    if (IsNullReference(value)) throw ArgumentError();
    return CompareKeys(value, other);
}

template <Comparable T>
bool LessThan(const T& value, const std::type_identity_t<T>& other) {
    return CompareValue(value, other) < 0;
}

template <Comparable T>
bool LessOrEqual(const T& value, const std::type_identity_t<T>& other) {
    return CompareValue(value, other) <= 0;
}

template <Comparable T>
bool GreaterThan(const T& value, const std::type_identity_t<T>& other) {
    return CompareValue(value, other) > 0;
}

template <Comparable T>
bool GreaterOrEqual(const T& value, const std::type_identity_t<T>& other) {
    return CompareValue(value, other) >= 0;
}

template <Comparable T>
bool Between(const T& value, const std::type_identity_t<T>& lowerBound, const std::type_identity_t<T>& upperBound,
             bool includeLowerBound = false, bool includeUpperBound = false) {
    const int lower = CompareValue(value, lowerBound);
    const int upper = CompareValue(value, upperBound);
    return (includeLowerBound && lower == 0) || (includeUpperBound && upper == 0) || (lower > 0 && upper < 0);
}

template <Comparable T>
T Clamp(const T& value, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
    if (LessThan(value, min)) return min;
    return GreaterThan(value, max) ? max : value;
}

}  // namespace IComparableExtension
}  // namespace Tavo::Extension
