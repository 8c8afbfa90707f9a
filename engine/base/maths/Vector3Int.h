#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/Vector3.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

struct Vector3Int {
    int X = 0;
    int Y = 0;
    int Z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : X(x), Y(y), Z(z) {}
    constexpr explicit operator Vector3() const {
        return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
    }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    constexpr Vector3Int operator+(const Vector3Int& v) const { return {X + v.X, Y + v.Y, Z + v.Z}; }
    constexpr Vector3Int operator-(const Vector3Int& v) const { return {X - v.X, Y - v.Y, Z - v.Z}; }
    constexpr Vector3Int operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3Int operator*(int s) const { return {X * s, Y * s, Z * s}; }
    constexpr Vector3Int& operator+=(const Vector3Int& v) { return *this = *this + v; }
    constexpr Vector3Int& operator-=(const Vector3Int& v) { return *this = *this - v; }
    constexpr Vector3Int& operator*=(int s) { return *this = *this * s; }
    friend constexpr Vector3Int operator*(int s, const Vector3Int& v) { return v * s; }
    int& operator[](int index) { return ComponentAt(index, X, Y, Z); }
    int operator[](int index) const { return ComponentAt(index, X, Y, Z); }

    float Magnitude() const { return Vector3(*this).Magnitude(); }
    static float Distance(const Vector3Int& a, const Vector3Int& b) {
        return Vector3::Distance(Vector3(a), Vector3(b));
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.X * b.X, a.Y * b.Y, a.Z * b.Z};
    }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
    }
    static Vector3Int RoundToInt(const Vector3& v);
    static Vector3Int FloorToInt(const Vector3& v);

    constexpr bool operator==(const Vector3Int&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Vector3Int>& type);
};

}  // namespace Tavo::inline Engine
