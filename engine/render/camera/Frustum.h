#pragma once

#include <array>

#include "engine/base/maths/Bounds.h"
#include "engine/base/maths/Plane.h"

namespace Tavo::inline Engine {

/// The space that a camera sees.
struct Frustum {
    /// Left, right, bottom, top, near and far, each facing inward.
    std::array<Plane, 6> Planes;

    explicit Frustum(const Matrix4x4& viewProjection);

    /// Whether the box lies inside or crosses all six planes. A box just off a corner may pass.
    bool Intersects(const Bounds& box) const;
};

}  // namespace Tavo::inline Engine
