/*
 * Takes the six planes of a view from its combined matrix, for the box tests.
 */
#include "engine/render/camera/Frustum.h"

#include "engine/base/maths/Matrix4x4.h"

namespace Tavo::inline Engine {

Frustum::Frustum(const Matrix4x4& viewProjection) {
    for (int side = 0; side < 6; ++side) {
        // Inside the view, -w <= x <= w, so w + x and w - x are both at least 0. Sides 0 and 1 are
        // these two sums for row 0.
        const Vector4 row = viewProjection.GetRow(3) + viewProjection.GetRow(side / 2) * (side % 2 ? -1.0f : 1.0f);
        const float length = row.XYZ().Magnitude();
        if (length == 0) continue;
        Planes[side].Normal = row.XYZ() / length;
        Planes[side].Distance = row.W / length;
    }
}

}  // namespace Tavo::inline Engine
