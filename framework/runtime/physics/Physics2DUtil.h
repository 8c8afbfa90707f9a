#pragma once

#include "engine/physics/2d/Physics2D.h"
#include "framework/runtime/physics/FoundComponents.h"

/// PhysicsUtil's counterpart for the 2D world.
namespace Tavo::Physical::Physics2DUtil {

/// In the engine's order.
template <class T>
List<Ref<T>> OverlapCircleAll(Vector2 position, float radius, LayerMask mask) {
    return FoundComponents::From<T>(Physics2D::OverlapCircleAll(position, radius, mask));
}

template <class T>
Ref<T> OverlapCircleAllNearest(Vector2 position, float radius, LayerMask mask) {
    return FoundComponents::Nearest(OverlapCircleAll<T>(position, radius, mask), position);
}

template <class T>
Ref<T> OverlapCircleAllFarthest(Vector2 position, float radius, LayerMask mask) {
    return FoundComponents::Farthest(OverlapCircleAll<T>(position, radius, mask), position);
}

// With a count, depth counts towards the distance, and unlike the 3D forms they give fewer when fewer are found.

template <class T>
std::optional<List<Ref<T>>> OverlapCircleAllNearest(Vector3 position, float radius, LayerMask mask, int count) {
    const List<Ref<T>> found = OverlapCircleAll<T>(position.XY(), radius, mask);
    return FoundComponents::Nearest(found, position, std::min(count, found.Count()));
}

template <class T>
std::optional<List<Ref<T>>> OverlapCircleAllFarthest(Vector3 position, float radius, LayerMask mask, int count) {
    const List<Ref<T>> found = OverlapCircleAll<T>(position.XY(), radius, mask);
    return FoundComponents::Farthest(found, position, std::min(count, found.Count()));
}

}  // namespace Tavo::Physical::Physics2DUtil
