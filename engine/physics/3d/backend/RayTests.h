#pragma once

#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/backend/ColliderProxy.h"

namespace Tavo::inline Engine {

/// Where the ray enters the collider within `distance`.
std::optional<RaycastHit> RayTest(const Ray& ray, float distance, ColliderProxy& proxy);

}  // namespace Tavo::inline Engine
