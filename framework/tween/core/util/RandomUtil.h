#pragma once

#include "engine/base/random/RandomSource.h"
#include "framework/tween/core/util/ValueParts.h"

/// A draw for each type that can be tweened. Integers leave out `to`, and throw when it lies below `from`.
namespace Tavo::Velora::RandomUtil {

/// The one source of all draws.
RandomSource& Random();

bool RandomBoolean();
int RandomInt(int from, int to);
std::int64_t RandomLong(std::int64_t from, std::int64_t to);
float RandomFloat(float from, float to);
double RandomDouble(double from, double to);
/// Between their Euler angles as plain numbers, not the short way round.
Quaternion RandomQuaternion(const Quaternion& from, const Quaternion& to);

template <class T>
concept Drawable = std::is_arithmetic_v<T> || PartsOf<T>::Count >
0;

/// A value of several numbers draws each by itself.
template <Drawable T>
T Draw([[maybe_unused]] const T& from, [[maybe_unused]] const T& to) {
    if constexpr (std::is_same_v<T, bool>)
        return RandomBoolean();
    else if constexpr (std::is_same_v<T, int>)
        return RandomInt(from, to);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return RandomLong(from, to);
    else if constexpr (std::is_same_v<T, float>)
        return RandomFloat(from, to);
    else if constexpr (std::is_same_v<T, double>)
        return RandomDouble(from, to);
    else if constexpr (std::is_same_v<T, Quaternion>)
        return RandomQuaternion(from, to);
    else
        return CombineParts(from, to, [](auto a, auto b) { return Draw(a, b); });
}

inline constexpr auto RandomVector2 = Draw<Engine::Vector2>;
inline constexpr auto RandomVector2Int = Draw<Engine::Vector2Int>;
inline constexpr auto RandomVector3 = Draw<Engine::Vector3>;
inline constexpr auto RandomVector3Int = Draw<Engine::Vector3Int>;
inline constexpr auto RandomVector4 = Draw<Engine::Vector4>;
inline constexpr auto RandomColor = Draw<Engine::Color>;
inline constexpr auto RandomRect = Draw<Engine::Rect>;
inline constexpr auto RandomRectInt = Draw<Engine::RectInt>;
inline constexpr auto RandomRectOffset = Draw<Engine::RectOffset>;
inline constexpr auto RandomBounds = Draw<Engine::Bounds>;
inline constexpr auto RandomBoundsInt = Draw<Engine::BoundsInt>;

}  // namespace Tavo::Velora::RandomUtil
