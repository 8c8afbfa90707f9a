#pragma once

#include "engine/physics/2d/ColliderShapes2D.h"

namespace Tavo::Extension::inline PolygonCollider2DExtension {

/// The outline is the path itself, whatever the width.
inline void SetColliderWithPath(Ref<PolygonCollider2D> collider2D, [[maybe_unused]] float width,
                                List<Vector2> pointList) {
    collider2D->Points = std::move(pointList);
}

}  // namespace Tavo::Extension::inline PolygonCollider2DExtension
