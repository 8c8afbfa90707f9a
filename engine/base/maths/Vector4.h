#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/Vector3.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

struct Vector4 {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr explicit Vector4(const Vector3& xyz, float w = 0) : X(xyz.X), Y(xyz.Y), Z(xyz.Z), W(w) {}
    constexpr Vector2 XY() const { return {X, Y}; }
    constexpr Vector3 XYZ() const { return {X, Y, Z}; }

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    constexpr Vector4 operator+(const Vector4& v) const { return {X + v.X, Y + v.Y, Z + v.Z, W + v.W}; }
    constexpr Vector4 operator-(const Vector4& v) const { return {X - v.X, Y - v.Y, Z - v.Z, W - v.W}; }
    constexpr Vector4 operator-() const { return {-X, -Y, -Z, -W}; }
    constexpr Vector4 operator*(float s) const { return {X * s, Y * s, Z * s, W * s}; }
    constexpr Vector4 operator/(float s) const { return {X / s, Y / s, Z / s, W / s}; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    constexpr Vector4& operator+=(const Vector4& v) { return *this = *this + v; }
    constexpr Vector4& operator-=(const Vector4& v) { return *this = *this - v; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector4 operator*(float s, const Vector4& v) { return v * s; }
    float& operator[](int index) { return ComponentAt(index, X, Y, Z, W); }
    float operator[](int index) const { return ComponentAt(index, X, Y, Z, W); }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a length of 1e-5 or less.
    Vector4 Normalized() const { return VectorMaths::Normalized(*this); }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
    /// Nearer to each other than 1e-5.
    static constexpr bool Approximately(const Vector4& a, const Vector4& b) { return (a - b).SqrMagnitude() < 1e-10f; }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.X * b.X, a.Y * b.Y, a.Z * b.Z, a.W * b.W};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z), std::min(a.W, b.W)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z), std::max(a.W, b.W)};
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }

    constexpr bool operator==(const Vector4&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Vector4>& type);
};

}  // namespace Tavo::inline Engine
