#pragma once

#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "framework/runtime/physics/FoundComponents.h"

/// Queries of the 3D world that answer with the game's own components: the T on a collider's object or its nearest
/// ancestor. They share their buffers, so they belong to the main thread.
namespace Tavo::Physical::PhysicsUtil {

inline Ray RayCache({}, Vector3::Forward());  ///< The ray of the last query.
/// How many results a query looks at. The buffers hold 1000, whatever these say.
inline int RaycastHitCacheSize = 1000;
inline int ColliderCacheSize = 1000;

// These four give part of a shared buffer, nearest first, which the next query overwrites.
std::span<const RaycastHit> HitsAlong(Vector3 position, Vector3 direction, float distance, LayerMask mask);
std::span<const Ref<Collider>> CollidersInSphere(Vector3 position, float radius, LayerMask mask);
std::span<const Ref<Collider>> CollidersInBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask);
std::span<const Ref<Collider>> CollidersInCapsule(Vector3 point0, Vector3 point1, float radius, LayerMask mask);

/// The main camera's ray through the pointer.
Ray MouseToWorldRay();

/// The nearest hit; without one, `hit` is cleared.
bool Raycast(const Ray& ray, RaycastHit& hit, float distance, LayerMask mask);
bool Raycast(Vector3 position, Vector3 direction, RaycastHit& hit, float distance, LayerMask mask);

/// The nearest hit that has a T, and its point; null and zero when there is none.
template <class T>
std::pair<Ref<T>, Vector3> Raycast(Vector3 position, Vector3 direction, float distance, LayerMask mask) {
    for (const RaycastHit& hit : HitsAlong(position, direction, distance, mask))
        if (const Ref<T> found = hit.Collider->GetComponentInParent<T>()) return {found, hit.Point};
    return {};
}

template <class T>
List<std::pair<Ref<T>, Vector3>> RaycastAll(Vector3 position, Vector3 direction, float distance, LayerMask mask) {
    List<std::pair<Ref<T>, Vector3>> all;
    for (const RaycastHit& hit : HitsAlong(position, direction, distance, mask))
        if (const Ref<T> found = hit.Collider->GetComponentInParent<T>()) all.Add({found, hit.Point});
    return all;
}

// An overlap lists a component once for each of its colliders, the nearest collider first. The nearest and farthest
// forms give one component or, with a count, a list: see FoundComponents.

template <class T>
List<Ref<T>> OverlapSphere(Vector3 position, float radius, LayerMask mask) {
    return FoundComponents::From<T>(CollidersInSphere(position, radius, mask));
}
template <class T, std::integral... TCount>
auto OverlapSphereNearest(Vector3 position, float radius, LayerMask mask, TCount... count) {
    return FoundComponents::Nearest(OverlapSphere<T>(position, radius, mask), position, count...);
}
template <class T, std::integral... TCount>
auto OverlapSphereFarthest(Vector3 position, float radius, LayerMask mask, TCount... count) {
    return FoundComponents::Farthest(OverlapSphere<T>(position, radius, mask), position, count...);
}

template <class T>
List<Ref<T>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask) {
    return FoundComponents::From<T>(CollidersInBox(center, halfExtents, rotation, mask));
}
template <class T, std::integral... TCount>
auto OverlapBoxNearest(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask, TCount... count) {
    return FoundComponents::Nearest(OverlapBox<T>(center, halfExtents, rotation, mask), center, count...);
}
template <class T, std::integral... TCount>
auto OverlapBoxFarthest(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask, TCount... count) {
    return FoundComponents::Farthest(OverlapBox<T>(center, halfExtents, rotation, mask), center, count...);
}

template <class T>
List<Ref<T>> OverlapCapsule(Vector3 point0, Vector3 point1, float radius, LayerMask mask) {
    return FoundComponents::From<T>(CollidersInCapsule(point0, point1, radius, mask));
}
template <class T, std::integral... TCount>
auto OverlapCapsuleNearest(Vector3 point0, Vector3 point1, float radius, LayerMask mask, TCount... count) {
    return FoundComponents::Nearest(OverlapCapsule<T>(point0, point1, radius, mask), (point0 + point1) * 0.5f,
                                    count...);
}
template <class T, std::integral... TCount>
auto OverlapCapsuleFarthest(Vector3 point0, Vector3 point1, float radius, LayerMask mask, TCount... count) {
    return FoundComponents::Farthest(OverlapCapsule<T>(point0, point1, radius, mask), (point0 + point1) * 0.5f,
                                     count...);
}

/// The corners of a ray that bounces off the given layers until it has gone `distance`, each shifted by `offset`.
List<Vector3> GetReflectionPath(Vector3 startPos, Vector3 direction, float distance, LayerMask reflexLayer,
                                Vector3 offset = {});

}  // namespace Tavo::Physical::PhysicsUtil
