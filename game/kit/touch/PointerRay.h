#pragma once

#include "engine/platform/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "framework/runtime/physics/PhysicsUtil.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// The nearest T under the pointer, as the camera manager's camera sees it, and the point that was hit.
template <class T>
std::pair<Ref<T>, Vector3> RaycastPointer(float distance, LayerMask mask) {
    const Ray ray = EntityBase::MainCamera()->ScreenPointToRay(Input::PointerPosition());
    return Physical::PhysicsUtil::Raycast<T>(ray.Origin, ray.Direction, distance, mask);
}

/// The nearest hit of the ray from the camera manager's camera through the pointer.
inline bool RaycastPointer(RaycastHit& hit, float distance, LayerMask mask) {
    const Ray ray = EntityBase::MainCamera()->ScreenPointToRay(Input::PointerPosition());
    return Physical::PhysicsUtil::Raycast(ray, hit, distance, mask);
}

/// Where a carried object stands: `depth` from the camera, under the pointer shifted by `screenOffset`.
inline Vector3 PointerToWorld(Vector3 screenOffset, float depth) {
    return EntityBase::MouseToWorldPosition(Vector3(Input::PointerPosition()) + screenOffset, depth);
}

}  // namespace Tavo::Game
