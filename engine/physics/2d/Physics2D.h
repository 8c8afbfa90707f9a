#pragma once

#include <optional>

#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"

namespace Tavo::inline Engine {

struct RaycastHit2D {
    Ref<Collider2D> Collider;
    Vector2 Point;
    Vector2 Normal;
    float Distance = 0;
};

/// Queries of the 2D world. They see triggers, and transforms as they stand at the call.
namespace Physics2D {

/// The nearest hit.
std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance,
                                    LayerMask mask = DefaultQueryLayers);
/// In the order in which the colliders were enabled.
List<Ref<Collider2D>> OverlapCircleAll(Vector2 center, float radius, LayerMask mask = DefaultQueryLayers);

}  // namespace Physics2D

}  // namespace Tavo::inline Engine
