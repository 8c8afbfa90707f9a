#pragma once

#include <array>
#include <cmath>

#include "engine/base/maths/Bounds.h"
#include "engine/base/maths/Plane.h"

namespace Tavo::inline Engine {

/// The space that a camera sees.
struct Frustum {
    /// Left, right, bottom, top, near and far, each facing inward.
    std::array<Plane, 6> Planes;

    explicit Frustum(const Matrix4x4& viewProjection);

    /// Whether the box lies inside or crosses all six planes. A box just off a corner may pass. Inline, for the
    /// thousands of renderers that each camera tests in every frame.
    bool Intersects(const Bounds& box) const {
        for (const Plane& plane : Planes) {
            const Vector3& normal = plane.Normal;
            const float reach = std::abs(normal.X) * box.Extents.X + std::abs(normal.Y) * box.Extents.Y +
                                std::abs(normal.Z) * box.Extents.Z;
            if (!(plane.GetDistanceToPoint(box.Center) + reach >= 0)) return false;
        }
        return true;
    }
};

}  // namespace Tavo::inline Engine
