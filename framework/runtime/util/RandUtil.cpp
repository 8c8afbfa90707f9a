#include "framework/runtime/util/RandUtil.h"

#include "engine/base/Numeric.h"
#include "engine/base/containers/Set.h"
#include "engine/base/maths/VectorGeometry.h"
#include "engine/base/numbers/Guid.h"
#include "engine/base/text/Utf16.h"

namespace Tavo::Util::inline RandUtil {
namespace {

constexpr std::string_view Char = "0123456789abcdefghijklmnopqrstuvwxyz";

template <class V>
V Between(const V& from, const V& to) {
    return VectorGeometry::PerComponent([](float min, float max) { return RandFloat(min, max); }, from, to);
}

std::string RandDigits(int length, int base, bool mixCase) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int digit = RandInt(0, base);
        const bool isUpper = mixCase && digit >= 10 && RandInt(0, 10) >= 5;
        text += isUpper ? static_cast<char>(Char[digit] - 'a' + 'A') : Char[digit];
    }
    return text;
}

int CheckedCount(const auto& weights) {
    if (weights.IsEmpty()) throw ArgumentError("A weighted pick needs at least one weight.");
    return weights.Count();
}

}  // namespace

RandomSource& Rand() {
    static RandomSource source;
    return source;
}

void SetRandSeed(int seed) { Rand() = RandomSource(static_cast<std::uint64_t>(seed)); }

void ResetRandSeed() { Rand() = RandomSource(); }

int RandInt(int min, int max) { return Rand().Next(min, max); }

int RandInt(const Vector2Int& range) { return RandInt(range.X, range.Y); }

float RandFloat(float min, float max) { return static_cast<float>(min + Rand().NextDouble() * (double{max} - min)); }

float RandFloat(const Vector2& range) { return RandFloat(range.X, range.Y); }

float RandZeroToOne() { return RandFloat(0, 1); }

bool RandBool(float value) { return Rand().NextDouble() > value; }

Bytes RandBytes(int length) {
    if (length < 0) throw OutOfRangeError();
    Bytes bytes(length);
    Rand().NextBytes(bytes);
    return bytes;
}

DateTime RandDateTime(DateTime min, DateTime max) {
    const auto ticks = static_cast<double>((max - min).Ticks());
    return DateTime(min.Ticks() + TruncateTo<std::int64_t>(Rand().NextDouble() * ticks));
}

Vector2 RandVector2(float min, float max) { return Between(Vector2::One() * min, Vector2::One() * max); }

Vector2 RandVector2(const Vector2& from, const Vector2& to) { return Between(from, to); }

Vector3 RandVector3(float min, float max, bool onPlane) {
    return RandVector3(Vector3::One() * min, Vector3::One() * max, onPlane);
}

Vector3 RandVector3(const Vector3& from, const Vector3& to, bool onPlane) {
    return {RandFloat(from.X, to.X), onPlane ? 0 : RandFloat(from.Y, to.Y), RandFloat(from.Z, to.Z)};
}

Vector3 RandVector3(const Vector3& center, float radius, bool onPlane) {
    const float nearest = onPlane ? center.Y : 0;
    if (radius <= 0 || nearest * nearest >= radius * radius) throw ArgumentError("The sphere holds no point to draw.");
    Vector3 point;
    do {
        point = RandVector3(center - Vector3::One() * radius, center + Vector3::One() * radius, onPlane);
    } while ((point - center).SqrMagnitude() >= radius * radius);
    return point;
}

Vector4 RandVector4(float min, float max) { return Between(Vector4::One() * min, Vector4::One() * max); }

Vector4 RandVector4(const Vector4& from, const Vector4& to) { return Between(from, to); }

Quaternion RandQuaternion(float min, float max) { return Quaternion::Euler(RandVector3(min, max)); }

Quaternion RandQuaternion(const Quaternion& from, const Quaternion& to) { return Between(from, to); }

Color RandColor(float min, float max, float alpha) { return Color(Vector4(RandVector3(min, max), alpha)); }

Color RandColor(const Color& from, const Color& to) { return Between(from, to); }

Color RandColor256(float min, float max, float alpha) { return RandColor(min, max, alpha) / 255; }

List<int> RandIntList(int min, int max, int count, bool allowRepeat) {
    if (max < min) throw ArgumentError();
    const std::int64_t end = max + 1LL;
    if (count > end - min) throw OutOfRangeError();
    List<int> values;
    Set<int> seen;
    while (values.Count() < count) {
        const auto value = static_cast<int>(Rand().NextInt64(min, end));
        if (allowRepeat || seen.TryAdd(value)) values.Add(value);
    }
    return values;
}

std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat) {
    const List<int> values = RandIntList(min, max, count, allowRepeat);
    return {values.begin(), values.end()};
}

std::string RandNumString(int length) { return RandDigits(length, 10, false); }

std::string RandNumAndCharString(int length, bool randUpOrLow) { return RandDigits(length, 36, randUpOrLow); }

std::string RandHexString(int length) { return RandDigits(length, 16, false); }

std::string RandGuid() { return Guid::NewGuid().ToString(); }

std::string StringToRand(std::string_view str) {
    std::u16string units = ToUtf16(str);
    Extension::SwapAtRandom(Rand(), units, 2);
    return ToUtf8(units);
}

int RandIndex(const List<int>& weights) {
    return Extension::DrawPositionByWeight(Rand(), CheckedCount(weights), [&](int i) { return weights[i]; });
}

int RandIndex(const List<float>& weights) {
    const int count = CheckedCount(weights);
    float sum = 0;
    for (float weight : weights) sum += weight;
    // A draw beyond the sum goes to the last position.
    return Extension::PositionReaching(RandFloat(0, sum + 0.000001f), count - 1, [&](int i) { return weights[i]; });
}

}  // namespace Tavo::Util::inline RandUtil
