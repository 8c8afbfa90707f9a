#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes/Bytes.h"
#include "engine/base/maths/Color.h"
#include "engine/base/maths/Quaternion.h"
#include "engine/base/maths/Vector2Int.h"
#include "engine/base/time/DateTime.h"
#include "framework/extension/collections/RandomDraws.h"

/// The game's random draws, for the main thread. Ranges leave out their upper end.
namespace Tavo::Util::inline RandUtil {

inline constexpr float FloatMax = std::numeric_limits<float>::max();

/// The source of all these draws.
RandomSource& Rand();
void SetRandSeed(int seed);
void ResetRandSeed();

/// Equal bounds give `min`, and reversed ones throw OutOfRangeError.
int RandInt(int min, int max);
int RandInt(const Vector2Int& range);
/// The bounds may come in either order.
float RandFloat(float min, float max);
float RandFloat(const Vector2& range);
float RandZeroToOne();
/// `value` is the chance of false.
bool RandBool(float value = 0.5f);
Bytes RandBytes(int length);
DateTime RandDateTime(DateTime min = DateTime::MinValue(), DateTime max = DateTime::MaxValue());

// Components are drawn one by one, in order. With `onPlane`, y is 0 and is not drawn.

Vector2 RandVector2(float min = -FloatMax, float max = FloatMax);
Vector2 RandVector2(const Vector2& from, const Vector2& to);
Vector3 RandVector3(float min = -FloatMax, float max = FloatMax, bool onPlane = false);
Vector3 RandVector3(const Vector3& from, const Vector3& to, bool onPlane = false);
/// Strictly inside the sphere. Throws ArgumentError when it has no inside, or none on the plane.
Vector3 RandVector3(const Vector3& center, float radius, bool onPlane = false);
Vector4 RandVector4(float min = -FloatMax, float max = FloatMax);
Vector4 RandVector4(const Vector4& from, const Vector4& to);
/// From three Euler angles.
Quaternion RandQuaternion(float min = 0, float max = 360);
/// From four raw components, not normalised.
Quaternion RandQuaternion(const Quaternion& from, const Quaternion& to);
Color RandColor(float min = 0, float max = 1, float alpha = 1);
Color RandColor(const Color& from, const Color& to);
/// Divides by 255, so the defaults reach just above 1.
Color RandColor256(float min = 0, float max = 256, float alpha = 256);

/// Includes `max`. Throws ArgumentError for reversed bounds, and OutOfRangeError for a count above the number of
/// values, even with repeats.
List<int> RandIntList(int min, int max, int count, bool allowRepeat = false);
std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat = false);

std::string RandNumString(int length);
/// Digits and letters; without `randUpOrLow` the letters are all lower-case.
std::string RandNumAndCharString(int length, bool randUpOrLow = true);
std::string RandHexString(int length);
/// From the system's entropy, whatever the seed.
std::string RandGuid();

std::string StringToRand(std::string_view str);

/// Shuffles in place.
template <Extension::Indexable TList>
TList ListToRand(TList&& list) {
    Extension::SwapAtRandom(Rand(), list);
    return std::forward<TList>(list);
}

template <Extension::Indexable TArray>
TArray ArrayToRand(TArray&& array) {
    return ListToRand(std::forward<TArray>(array));
}

/// A position whose chance is its share of the weights. Throws ArgumentError when there are none.
int RandIndex(const List<int>& weights);
int RandIndex(const List<float>& weights);

/// The item at a position drawn by weight.
template <class TWeight>
auto Random(const Extension::Indexable auto& list, const List<TWeight>& weights) {
    return Extension::ItemAt(list, RandIndex(weights));
}

}  // namespace Tavo::Util::inline RandUtil
