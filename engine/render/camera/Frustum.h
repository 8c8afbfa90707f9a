#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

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
        for (const Plane& plane : Planes)
            if (IsOutside(plane, box)) return false;
        return true;
    }

    /// The same, trying first the plane that `hint` names, and leaving in it the one that turned the box away. A box
    /// that was out in the last frame is nearly always out by the same plane in this one.
    bool Intersects(const Bounds& box, std::uint8_t& hint) const {
        if (IsOutside(Planes[hint], box)) return false;
        for (std::size_t index = 0; index < Planes.size(); ++index) {
            if (index != hint && IsOutside(Planes[index], box)) {
                hint = static_cast<std::uint8_t>(index);
                return false;
            }
        }
        return true;
    }

private:
    static bool IsOutside(const Plane& plane, const Bounds& box) {
        const Vector3& normal = plane.Normal;
        const float reach = std::abs(normal.X) * box.Extents.X + std::abs(normal.Y) * box.Extents.Y +
                            std::abs(normal.Z) * box.Extents.Z;
        return !(plane.GetDistanceToPoint(box.Center) + reach >= 0);
    }
};

}  // namespace Tavo::inline Engine
