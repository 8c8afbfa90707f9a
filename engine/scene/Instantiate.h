#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

/// Copies the object of `original`, with its descendants and all stored members, into a tree outside the scene, and
/// returns the copy of `original`. References within the tree lead into the copy; assets are shared.
Ref<SceneNode> CopyOutsideScene(Ref<SceneNode> original);

/// Copies a template, or an object of the scene, into the scene. `original` is the object or one of its components,
/// and so is the result. The copy has its original's name and local place, and is whole before any of its steps runs.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = nullptr) {
    const auto copy = CopyOutsideScene(original).template As<T>();
    SceneObject::EnterScene(std::array{copy->GetSceneObject()}, parent);
    return copy;
}

/// The same at a place in the world, where the copy's first steps already find it.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vector3 position, Quaternion rotation, Ref<Transform> parent = nullptr) {
    const auto copy = CopyOutsideScene(original).template As<T>();
    copy->GetTransform()->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->GetTransform()->SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
    SceneObject::EnterScene(std::array{copy->GetSceneObject()}, parent);
    return copy;
}

}  // namespace Tavo::inline Engine
