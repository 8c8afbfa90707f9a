#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/base/maths/Ray.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/PhysicsSettings.h"

namespace Tavo::inline Engine {

struct RaycastHit {
    Ref<Engine::Collider> Collider;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
    /// Of the mesh at the point; zero unless the collider is a mesh's triangles.
    Vector2 TextureCoord;
};

/// Queries of the 3D world. They see triggers, and transforms as they stand at the call.
///
/// A ray gives at most one hit for a collider, and none for one that it starts in. Results come in no particular
/// order. The forms with a buffer allocate nothing, fill as much of it as they can and return how much that is.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance = Unlimited, LayerMask mask = DefaultQueryLayers);
List<RaycastHit> RaycastAll(const Ray& ray, float distance = Unlimited, LayerMask mask = DefaultQueryLayers);
int Raycast(const Ray& ray, std::span<RaycastHit> buffer, float distance = Unlimited,
            LayerMask mask = DefaultQueryLayers);

int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer, LayerMask mask = DefaultQueryLayers);
int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Ref<Collider>> buffer,
               LayerMask mask = DefaultQueryLayers);
/// The points are the centres of its two caps.
int OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::span<Ref<Collider>> buffer,
                   LayerMask mask = DefaultQueryLayers);

}  // namespace Physics

}  // namespace Tavo::inline Engine
