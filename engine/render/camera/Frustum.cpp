#include "engine/render/camera/Frustum.h"

#include "engine/base/maths/Matrix4x4.h"

namespace Tavo::inline Engine {

Frustum::Frustum(const Matrix4x4& viewProjection) {
    for (int side = 0; side < 6; ++side) {
        const Vector4 row = viewProjection.GetRow(3) + viewProjection.GetRow(side / 2) * (side % 2 ? -1.0f : 1.0f);
        const float length = row.XYZ().Magnitude();
        if (length == 0) continue;
        Planes[side].Normal = row.XYZ() / length;
        Planes[side].Distance = row.W / length;
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& plane : Planes) {
        const Vector3& normal = plane.Normal;
        const float reach = std::abs(normal.X) * box.Extents.X + std::abs(normal.Y) * box.Extents.Y +
                            std::abs(normal.Z) * box.Extents.Z;
        if (!(plane.GetDistanceToPoint(box.Center) + reach >= 0)) return false;
    }
    return true;
}

}  // namespace Tavo::inline Engine
