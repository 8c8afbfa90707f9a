/*
 * A ray in space: an origin and a direction that the two-argument constructor makes a unit.
 */
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/Vector3.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

struct Ray {
    Vector3 Origin;
    Vector3 Direction;  ///< The constructor normalises it.

    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : Origin(origin), Direction(direction.Normalized()) {}

    // The distance is a true length only while Direction is a unit; assigning to the field
    // directly skips the normalising.
    constexpr Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }

    constexpr bool operator==(const Ray&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Ray>& type);
};

}  // namespace Tavo::inline Engine
