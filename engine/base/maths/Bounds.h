#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/base/maths/Ray.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

struct Matrix4x4;

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;  ///< Half the size.

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : Center(center), Extents(size / 2) {}
    static constexpr Bounds MinMax(const Vector3& min, const Vector3& max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Size() const { return Extents * 2; }
    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }
    constexpr void SetSize(const Vector3& size) { Extents = size / 2; }

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// Adds `amount` to the size along each axis.
    void Expand(float amount) { Extents += Vector3::One() * (amount / 2); }
    /// The smallest box that holds this one after an affine transform.
    Bounds Transformed(const Matrix4x4& matrix) const;

    bool Contains(const Vector3& point) const { return Intersects({point, Vector3::Zero()}); }
    bool Intersects(const Bounds& other) const;
    /// The distance at which the ray enters; negative if it starts inside.
    std::optional<float> IntersectRay(const Ray& ray) const;

    constexpr bool operator==(const Bounds&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Bounds>& type);
};

}  // namespace Tavo::inline Engine
