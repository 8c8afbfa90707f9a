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

// With a count, depth counts towards the distance.

template <class T>
std::optional<List<Ref<T>>> OverlapCircleAllNearest(Vector3 position, float radius, LayerMask mask, int count) {
    return FoundComponents::Nearest(OverlapCircleAll<T>(position.XY(), radius, mask), position, count);
}

template <class T>
std::optional<List<Ref<T>>> OverlapCircleAllFarthest(Vector3 position, float radius, LayerMask mask, int count) {
    return FoundComponents::Farthest(OverlapCircleAll<T>(position.XY(), radius, mask), position, count);
}

}  // namespace Tavo::Physical::Physics2DUtil
