#pragma once

#include "framework/extension/scene/SceneObjectExtension.h"

namespace Tavo::Extension {

inline namespace ComponentExtension {

using SceneObjectExtension::TryGetComponent;
using SceneObjectExtension::TryGetComponentInChildren;
using SceneObjectExtension::TryGetComponentInParent;

/// Points each described field and writable property that refers to a kind of component at the first such one on the
/// object or below it, active or not. One for which there is none keeps its value.
void CacheAllComponents(Ref<Component> component);

}  // namespace ComponentExtension

inline namespace BehaviourExtension {

template <std::derived_from<Component> T>
Ref<T> Enable(Ref<T> behaviour) {
    behaviour->SetEnabled(true);
    return behaviour;
}

template <std::derived_from<Component> T>
Ref<T> Disable(Ref<T> behaviour) {
    behaviour->SetEnabled(false);
    return behaviour;
}

}  // namespace BehaviourExtension

inline namespace EngineObjectExtension {

/// At the end of the frame. Null is ignored.
inline void SafeDestroy(Ref<SceneNode> node) { Engine::Destroy(node); }

}  // namespace EngineObjectExtension

}  // namespace Tavo::Extension
