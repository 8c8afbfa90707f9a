#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/maths/Bounds.h"
#include "engine/base/maths/LayerMask.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::Extension::inline SceneObjectExtension {

inline bool IsTemplate(Ref<SceneObject> object) { return object->IsTemplate(); }

// Whatever takes a node here takes an object, or any component for the object that it is on.

template <class T>
bool HasComponent(Ref<SceneNode> node) {
    return node->GetComponent<T>() != nullptr;
}

bool HasRigidbody(Ref<SceneNode> node);
bool HasAnimation(Ref<SceneNode> node);
bool HasAnimator(Ref<SceneNode> node);

template <class T>
bool TryGetComponent(Ref<SceneNode> node, Ref<T>& component) {
    return (component = node->GetComponent<T>()) != nullptr;
}

template <class T>
bool TryGetComponentInParent(Ref<SceneNode> node, Ref<T>& component) {
    return (component = node->GetComponentInParent<T>()) != nullptr;
}

template <class T>
bool TryGetComponentInChildren(Ref<SceneNode> node, Ref<T>& component) {
    return (component = node->GetComponentInChildren<T>()) != nullptr;
}

Ref<Component> GetOrAddComponent(Ref<SceneNode> node, const Type& type);

template <class T>
Ref<T> GetOrAddComponent(Ref<SceneNode> node) {
    return GetOrAddComponent(node, TypeOf<T>()).template As<T>();
}

/// Inside the call. False when there is none.
bool DestroyComponent(Ref<SceneNode> node, const Type& type);

template <class T>
bool DestroyComponent(Ref<SceneNode> node) {
    return DestroyComponent(node, TypeOf<T>());
}

/// The first T, on the object or below it, active or not, whose object has that name.
template <class T>
Ref<T> SearchComponent(Ref<SceneNode> node, std::string_view searchName) {
    for (const Ref<T>& component : node->GetComponentsInChildren<T>(true))
        if (component.template As<SceneNode>()->Name() == searchName) return component;
    return nullptr;
}

/// The object's own, or else the nearest ancestor's, active or not.
inline Ref<Component> FindComponentInParents(Ref<SceneNode> node, const Type& type) {
    return node->GetComponentInParent(type, true);
}

template <class T>
Ref<T> FindComponentInParents(Ref<SceneNode> node) {
    return node->GetComponentInParent<T>(true);
}

/// A chain of new objects, one for each piece of the path, the deepest last. They stand at the world's origin.
List<Ref<SceneObject>> CreateChild(Ref<SceneObject> object, std::string_view pathName, char splitChar = '/');

/// "/Level/Train/Wagon"
inline std::string Path(Ref<SceneNode> node) { return "/" + node->HierarchyPath(); }
inline Ref<SceneObject> Root(Ref<SceneObject> object) { return object->GetTransform()->Root()->GetSceneObject(); }
/// The number of ancestors.
int Depth(Ref<SceneNode> node);

/// A plain number is a mask too.
inline bool ContainLayer(Ref<SceneObject> object, LayerMask otherLayerMask) {
    return otherLayerMask.Contains(object->Layer());
}
/// Whether every mask holds the object's layer.
bool ContainLayers(Ref<SceneObject> object, const List<LayerMask>& masks);
bool ContainOneOfLayers(Ref<SceneObject> object, const List<LayerMask>& masks);

/// To the highest layer of the mask; see GetLayerIndex. A mask without one throws.
void SetLayer(Ref<SceneObject> object, LayerMask mask);
/// The recursive forms reach inactive descendants too.
void SetLayerRecursion(Ref<SceneObject> object, int layerIndex);
void SetLayerRecursion(Ref<SceneObject> object, LayerMask mask);
inline void SetTag(Ref<SceneObject> object, std::string tag) { object->SetTag(std::move(tag)); }
void SetTagRecursion(Ref<SceneObject> object, const std::string& tag);

/// The longest of the particle systems' durations, in seconds; -1 when there is none, or when all of them loop.
float GetParticleDuration(Ref<SceneObject> object, bool includeChildren = true, bool includeInactive = false,
                          bool allowLoop = false);
/// The longest time of the trails on the object and its active descendants; 0 when there is none.
float GetTrailRendererTime(Ref<SceneObject> object);
/// By the object's renderer, or else its mesh filter; with neither, a point at its position.
Bounds GetBounds(Ref<SceneObject> object, bool includeChildren = true);

}  // namespace Tavo::Extension::inline SceneObjectExtension
