#pragma once

#include <cstdint>
#include <limits>

namespace Tavo::Maths::inline MathUtil {

/// The tolerance of Approx, Wrap and the geometry helpers. Callers may change it.
inline float FloatPrecision = 1e-6f;

inline constexpr float Pi = 3.1415927f;
inline constexpr double PiD = 3.141592653589793;
inline constexpr float Pi2 = 1.5707964f;  ///< Half of pi; the next ones divide likewise.
inline constexpr double Pi2D = 1.5707963267948966;
inline constexpr float Pi3 = 1.0471976f;
inline constexpr float Pi4 = 0.7853982f;
inline constexpr float Pi8 = 0.3926991f;
inline constexpr float Pi16 = 0.19634955f;
inline constexpr float TwoPi = 6.2831855f;
inline constexpr float ThreePi2 = 4.712389f;
inline constexpr float CosPi3 = 0.8660254f;       ///< Despite its name, the cosine of a sixth of pi.
inline constexpr float Sin2Pi3 = 0.03654595f;     ///< Despite its name, two thirds of pi read as degrees.
inline constexpr float CircleAlpha = 0.5522848f;  ///< The handle length of a Bezier quarter circle.

inline constexpr float DegToRad = 0.017453292f;
inline constexpr double DegToRadD = 0.017453292519943295;
inline constexpr float RadToDeg = 57.295776f;  ///< One step below the nearest float.
inline constexpr double RadToDegD = 57.29577951308232;

inline constexpr float E = 2.7182817f;
inline constexpr float Ln10 = 2.3025851f;
inline constexpr float Ln2 = 0.6931472f;
inline constexpr float Log10E = 0.4342945f;
inline constexpr float Log2E = 1.442695f;
inline constexpr float Sqrt12 = 0.70710677f;  ///< The root of a half.
inline constexpr float Sqrt2 = 1.4142135f;
inline constexpr float Sqrt3 = 1.7320508f;

inline constexpr int B16 = 1 << 16;
inline constexpr std::int64_t B31 = 1LL << 31;
inline constexpr std::int64_t B32 = 1LL << 32;
inline constexpr std::int64_t B48 = 1LL << 48;
inline constexpr std::int64_t B53 = 1LL << 53;
inline constexpr std::uint64_t B63 = 1ULL << 63;
inline constexpr std::uint64_t B64M1 = std::numeric_limits<std::uint64_t>::max();

inline constexpr float OneThird = 0.33333334f;
inline constexpr float TwoThirds = 0.6666667f;
inline constexpr float OneSixth = 0.16666667f;
inline constexpr float OneMillionth = 1e-6f;
inline constexpr float Million = 1e6f;

inline constexpr float ShortEpsilon = 0.1f;
inline constexpr float PctEpsilon = 0.001f;
inline constexpr float EpsilonSingle = 1.192093e-7f;
inline constexpr double EpsilonDouble = 2.22044604925031e-16;
inline constexpr float MinSingle = 1.175494e-38f;
inline constexpr float MaxNegativeSingle = -EpsilonSingle;
inline constexpr double MinDouble = std::numeric_limits<double>::denorm_min();
inline constexpr double MaxNegativeDouble = -MinDouble;

inline constexpr bool On = true;
inline constexpr bool Off = false;

}  // namespace Tavo::Maths::inline MathUtil
