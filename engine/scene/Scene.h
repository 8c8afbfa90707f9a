#pragma once

#include <span>
#include <string_view>

#include "engine/scene/SceneObject.h"

/// The one scene: every object that is not part of a template. Searches go depth first from the roots, in order.
namespace Tavo::inline Engine::Scene {

List<Ref<SceneObject>> Roots();

List<Ref<Component>> FindAllOfType(const Type& type, bool includeInactive = false);
Ref<Component> FindOfType(const Type& type, bool includeInactive = false);

template <class T>
Ref<T> FindOfType(bool includeInactive = false) {
    return FindOfType(TypeOf<T>(), includeInactive).template As<T>();
}

template <class T>
List<Ref<T>> FindAllOfType(bool includeInactive = false) {
    List<Ref<T>> found;
    for (const Ref<Component>& component : FindAllOfType(TypeOf<T>(), includeInactive)) found.Add(component.As<T>());
    return found;
}

/// The first active object of that name, or null.
Ref<SceneObject> Find(std::string_view name);
/// The active objects with that tag.
List<Ref<SceneObject>> FindWithTag(std::string_view tag);

/// How many objects exist, those of templates included.
int ObjectCount();

/// Destroys what is not kept across scenes, and brings in trees from outside the scene. The first time, the start-up
/// hooks of Application run around that.
void Replace(std::span<const Ref<SceneObject>> roots);

/// Destroys what `Destroy` was asked to, and frees the memory of all that is destroyed. The frame's last step.
void CollectDestroyed();
/// Disables everything, then destroys everything, templates included.
void DestroyAll();

}  // namespace Tavo::inline Engine::Scene
