#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/Vector3.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// A rotation; the default is none. Angles are degrees. `a * b` applies `b` first.
struct Quaternion {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    static constexpr Quaternion Identity() { return {}; }
    /// Turns about z, then x, then y.
    static Quaternion Euler(const Vector3& angles);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// Points z along `forward` with y as near `up` as it can be. A `forward` of no length gives the identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    /// Each angle in [0, 360).
    Vector3 EulerAngles() const;
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// The identity if there is no length to scale.
    Quaternion Normalized() const;

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {W * q.X + X * q.W + Y * q.Z - Z * q.Y, W * q.Y + Y * q.W + Z * q.X - X * q.Z,
                W * q.Z + Z * q.W + X * q.Y - Y * q.X, W * q.W - X * q.X - Y * q.Y - Z * q.Z};
    }
    constexpr Quaternion& operator*=(const Quaternion& q) { return *this = *this * q; }
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 twice = Vector3::Cross({X, Y, Z}, v) * 2;
        return v + twice * W + Vector3::Cross({X, Y, Z}, twice);
    }
    float& operator[](int index) { return ComponentAt(index, X, Y, Z, W); }
    float operator[](int index) const { return ComponentAt(index, X, Y, Z, W); }

    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.X, -q.Y, -q.Z, q.W}; }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
    }
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// The same rotation to within about a sixth of a degree.
    static bool Approximately(const Quaternion& a, const Quaternion& b) { return std::abs(Dot(a, b)) > 1 - 1e-6f; }

    /// All four take the shorter way round and give a unit result.
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    constexpr bool operator==(const Quaternion&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Quaternion>& type);
};

}  // namespace Tavo::inline Engine
