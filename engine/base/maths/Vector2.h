/*
 * A 2D float vector with its arithmetic, measures and blends. Simple formulas are written out
 * here, while normalising, stepping, limiting and measuring angles are passed on to VectorMaths.
 * The compound operators are built from the plain ones, so a change to the arithmetic is made in
 * one place. Apart from those, Normalize and writes through the index operator or the fields,
 * operations return a new vector.
 */
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/VectorMaths.h"

namespace Tavo::inline Engine {

// A declaration is enough, since Describe only takes a reference to it.
template <class T>
class TypeBuilder;

struct Vector2 {
    float X = 0;
    float Y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }

    constexpr Vector2 operator+(const Vector2& v) const { return {X + v.X, Y + v.Y}; }
    constexpr Vector2 operator-(const Vector2& v) const { return {X - v.X, Y - v.Y}; }
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vector2 operator/(float s) const { return {X / s, Y / s}; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    constexpr Vector2& operator+=(const Vector2& v) { return *this = *this + v; }
    constexpr Vector2& operator-=(const Vector2& v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Lets the number stand on the left, which a member operator cannot do.
    friend constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }
    // Returns a reference, so a component can be assigned by index; the const overload below gives
    // a copy.
    float& operator[](int index) { return ComponentAt(index, X, Y); }
    float operator[](int index) const { return ComponentAt(index, X, Y); }

    // Saves the square root where lengths are only compared with each other.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a length of 1e-5 or less.
    Vector2 Normalized() const { return VectorMaths::Normalized(*this); }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.X * b.X + a.Y * b.Y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    /// Nearer to each other than 1e-5.
    static constexpr bool Approximately(const Vector2& a, const Vector2& b) { return (a - b).SqrMagnitude() < 1e-10f; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.X * b.X, a.Y * b.Y}; }
    // Works on each component alone, so the result may be neither input: (1, 5) and (3, 2) give
    // (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {std::max(a.X, b.X), std::max(a.Y, b.Y)};
    }
    // A t outside 0 to 1 carries on past the ends: from 0 to 10, 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(const Vector2& from, const Vector2& to, float maxDistance) {
        return VectorMaths::MoveTowards(from, to, maxDistance);
    }
    static Vector2 ClampMagnitude(const Vector2& v, float max) { return VectorMaths::ClampMagnitude(v, max); }
    // The normal must be a unit, or the result is scaled wrongly. For (1, -1) and normal (0, 1)
    // the dot product is -1, so twice the normal is added, giving (1, 1).
    static constexpr Vector2 Reflect(const Vector2& v, const Vector2& normal) {
        return v - normal * (2 * Dot(v, normal));
    }
    /// Degrees, 0 to 180; 0 if either has no length.
    static float Angle(const Vector2& a, const Vector2& b) { return VectorMaths::Angle(a, b); }
    /// A quarter turn counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.Y, v.X}; }

    // Compares components exactly; Approximately is the test that allows for rounding.
    constexpr bool operator==(const Vector2&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Vector2>& type);
};

}  // namespace Tavo::inline Engine
