#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/Vector2.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

struct Vector2Int {
    int X = 0;
    int Y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : X(x), Y(y) {}
    constexpr explicit operator Vector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Right() { return {1, 0}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }

    constexpr Vector2Int operator+(const Vector2Int& v) const { return {X + v.X, Y + v.Y}; }
    constexpr Vector2Int operator-(const Vector2Int& v) const { return {X - v.X, Y - v.Y}; }
    constexpr Vector2Int operator-() const { return {-X, -Y}; }
    constexpr Vector2Int operator*(int s) const { return {X * s, Y * s}; }
    constexpr Vector2Int& operator+=(const Vector2Int& v) { return *this = *this + v; }
    constexpr Vector2Int& operator-=(const Vector2Int& v) { return *this = *this - v; }
    constexpr Vector2Int& operator*=(int s) { return *this = *this * s; }
    friend constexpr Vector2Int operator*(int s, const Vector2Int& v) { return v * s; }
    int& operator[](int index) { return ComponentAt(index, X, Y); }
    int operator[](int index) const { return ComponentAt(index, X, Y); }

    float Magnitude() const { return Vector2(*this).Magnitude(); }
    static float Distance(const Vector2Int& a, const Vector2Int& b) {
        return Vector2::Distance(Vector2(a), Vector2(b));
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.X * b.X, a.Y * b.Y}; }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {std::max(a.X, b.X), std::max(a.Y, b.Y)};
    }
    static Vector2Int RoundToInt(const Vector2& v);
    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);

    constexpr bool operator==(const Vector2Int&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Vector2Int>& type);
};

}  // namespace Tavo::inline Engine
