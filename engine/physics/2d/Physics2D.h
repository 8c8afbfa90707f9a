#pragma once

#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"

namespace Tavo::inline Engine {

/// Queries of the 2D world. They see triggers, and transforms as they stand at the call.
namespace Physics2D {

/// In the order in which the colliders were enabled.
List<Ref<Collider2D>> OverlapCircleAll(Vector2 center, float radius, LayerMask mask = DefaultQueryLayers);

}  // namespace Physics2D

}  // namespace Tavo::inline Engine
