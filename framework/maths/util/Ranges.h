#pragma once

#include <cstdint>

#include "framework/extension/collections/sorting/IComparableExtension.h"

namespace Tavo::Maths::inline MathUtil {

// In all of these, not-a-number lies below every number.

template <Extension::Comparable T>
T Max(const T& a, const std::type_identity_t<T>& b) {
    return Extension::LessThan(a, b) ? b : a;
}

template <Extension::Comparable T>
T Min(const T& a, const std::type_identity_t<T>& b) {
    return Extension::LessThan(a, b) ? a : b;
}

using Extension::IComparableExtension::Clamp;

template <Extension::Comparable T>
T ClampMin(const T& value, const std::type_identity_t<T>& min) {
    return Max(value, min);
}

template <Extension::Comparable T>
T ClampMax(const T& value, const std::type_identity_t<T>& max) {
    return Min(max, value);
}

/// The bounds may come in either order.
template <Extension::Comparable T>
T SafeClamp(const T& value, const std::type_identity_t<T>& a, const std::type_identity_t<T>& b) {
    return Min(Max(value, Min(a, b)), Max(a, b));
}

inline float ClampMin0(float value) { return ClampMin(value, 0); }
inline int ClampMin0(int value) { return ClampMin(value, 0); }
inline float ClampMax0(float value) { return ClampMax(value, 0); }
inline int ClampMax0(int value) { return ClampMax(value, 0); }

/// The bounds may come in either order.
template <class T>
requires std::is_arithmetic_v<T>
bool InRange(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return std::min(min, max) <= value && value <= std::max(max, min);
}

template <class T>
requires std::is_arithmetic_v<T>
bool InRangeExclusive(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return InRange(value, min, max) && value != min && value != max;
}

inline bool InBounds(int index, int bound) { return index >= 0 && index < bound; }

// Mapping one range onto another. Equal source bounds give an infinity or not-a-number.

float Linear01(float value, float min, float max);
float Linear01Clamped(float value, float min, float max);
inline float Map01(float value, float min, float max) { return Linear01(value, min, max); }
inline float Map01Clamped(float value, float min, float max) { return Linear01Clamped(value, min, max); }
float Linear(float value, float min, float max, float outputMin, float outputMax);
float LinearClamped(float value, float min, float max, float outputMin, float outputMax);

float Map(float value, float leftMin, float leftMax, float rightMin, float rightMax);
float MapClamped(float value, float leftMin, float leftMax, float rightMin, float rightMax);
/// Also clamps into a target range that runs downward.
float MapSafeClamped(float value, float leftMin, float leftMax, float rightMin, float rightMax);
/// A value below `leftMin` stays below `rightMin`.
float MapRepeat(float value, float leftMin, float leftMax, float rightMin, float rightMax);
int MapToInt(float value, int leftMin, int leftMax, int rightMin, int rightMax);

/// Into [min, max); `min` when the range is empty.
float Wrap(float value, float min, float max);
int Wrap(int value, int min, int max);
std::int64_t Wrap(std::int64_t value, std::int64_t min, std::int64_t max);

/// The fraction of a number, with its sign.
float Shear(float value);

}  // namespace Tavo::Maths::inline MathUtil
