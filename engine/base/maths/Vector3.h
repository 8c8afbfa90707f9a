#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/Vector2.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// Left-handed: x right, y up, z forward.
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr explicit Vector3(const Vector2& xy, float z = 0) : X(xy.X), Y(xy.Y), Z(z) {}
    constexpr Vector2 XY() const { return {X, Y}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr Vector3 operator+(const Vector3& v) const { return {X + v.X, Y + v.Y, Z + v.Z}; }
    constexpr Vector3 operator-(const Vector3& v) const { return {X - v.X, Y - v.Y, Z - v.Z}; }
    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
    constexpr Vector3 operator/(float s) const { return {X / s, Y / s, Z / s}; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr Vector3& operator+=(const Vector3& v) { return *this = *this + v; }
    constexpr Vector3& operator-=(const Vector3& v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
    float& operator[](int index) { return ComponentAt(index, X, Y, Z); }
    float operator[](int index) const { return ComponentAt(index, X, Y, Z); }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a length of 1e-5 or less.
    Vector3 Normalized() const { return VectorMaths::Normalized(*this); }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    /// Nearer to each other than 1e-5.
    static constexpr bool Approximately(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-10f; }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDistance) {
        return VectorMaths::MoveTowards(from, to, maxDistance);
    }
    static Vector3 ClampMagnitude(const Vector3& v, float max) { return VectorMaths::ClampMagnitude(v, max); }
    static constexpr Vector3 Reflect(const Vector3& v, const Vector3& normal) {
        return v - normal * (2 * Dot(v, normal));
    }
    /// Degrees, 0 to 180; 0 if either has no length.
    static float Angle(const Vector3& a, const Vector3& b) { return VectorMaths::Angle(a, b); }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    static Vector3 Project(const Vector3& v, const Vector3& onto);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) { return v - Project(v, normal); }
    /// Some unit vector at right angles to `v`.
    static Vector3 AnyPerpendicular(const Vector3& v);

    constexpr bool operator==(const Vector3&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Vector3>& type);
};

}  // namespace Tavo::inline Engine
