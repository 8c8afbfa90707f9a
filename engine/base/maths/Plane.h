#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/base/maths/Ray.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// The points where `Dot(Normal, point) + Distance` is zero. The constructors normalise the normal.
struct Plane {
    Vector3 Normal;
    float Distance = 0;

    constexpr Plane() = default;
    Plane(const Vector3& normal, float distance) : Normal(normal.Normalized()), Distance(distance) {}
    Plane(const Vector3& normal, const Vector3& point)
        : Normal(normal.Normalized()), Distance(-Vector3::Dot(Normal, point)) {}
    /// Faces the side from which the corners run clockwise.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    /// Negative behind the plane.
    constexpr float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(Normal, point) + Distance; }
    /// The distance along the ray, if it meets the plane ahead of its origin.
    std::optional<float> Raycast(const Ray& ray) const;

    constexpr bool operator==(const Plane&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Plane>& type);
};

}  // namespace Tavo::inline Engine
