/*
 * The flat counterpart of a ray: a 2D origin and direction, compared exactly, with the direction
 * made a unit on construction from two vectors.
 */
#pragma once

#include "engine/base/maths/Vector2.h"

namespace Tavo::inline Engine {

struct Ray2D {
    Vector2 Origin;
    Vector2 Direction;  ///< The constructor normalises it.

    constexpr Ray2D() = default;
    Ray2D(const Vector2& origin, const Vector2& direction) : Origin(origin), Direction(direction.Normalized()) {}

    constexpr bool operator==(const Ray2D&) const = default;
};

}  // namespace Tavo::inline Engine
