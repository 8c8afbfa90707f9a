#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

/// Single-precision helpers. Angles are degrees. Rounding to integers is in Numeric.h.
namespace Tavo::inline Engine::Mathf {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Tests `min` first, so a reversed range is allowed.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
/// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Within [0, 1]; 0 when the ends are equal.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0; }
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

/// Wraps into [0, length].
float Repeat(float t, float length);
float PingPong(float t, float length);

/// The shortest turn, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// One step of a critically damped spring that never overshoots. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Equal to within one part in a million.
bool Approximately(float a, float b);

}  // namespace Tavo::inline Engine::Mathf
