#pragma once

#include "engine/scene/Transform.h"
#include "framework/extension/collections/IListExtension.h"

/// What the 2D and the 3D queries do with the colliders that they find. Distances are measured to a component's own
/// object, and from a 2D centre only in the plane.
namespace Tavo::Physical::FoundComponents {

template <class T>
List<Ref<T>> From(const auto& colliders) {
    List<Ref<T>> components;
    for (const auto& collider : colliders)
        if (const Ref<T> found = collider->template GetComponentInParent<T>()) components.Add(found);
    return components;
}

inline auto SqrDistanceFrom(Vector3 center) {
    return [center](const auto& node) { return (node->GetTransform()->Position() - center).SqrMagnitude(); };
}

inline auto SqrDistanceFrom(Vector2 center) {
    return [center](const auto& node) { return (node->GetTransform()->Position().XY() - center).SqrMagnitude(); };
}

// The first of those at equal distances; null when there are none.

template <class T>
Ref<T> Nearest(const List<Ref<T>>& found, auto center) {
    return Extension::IEnumerableExtension::Min(found, SqrDistanceFrom(center));
}

template <class T>
Ref<T> Farthest(const List<Ref<T>>& found, auto center) {
    return Extension::IEnumerableExtension::Max(found, SqrDistanceFrom(center));
}

// `count` of them, in order; nothing when there are none. Throws OutOfRangeError when fewer were found.

template <class T>
std::optional<List<Ref<T>>> Nearest(const List<Ref<T>>& found, Vector3 center, int count) {
    if (found.IsEmpty()) return std::nullopt;
    return Extension::IListExtension::Min(found, SqrDistanceFrom(center), count);
}

template <class T>
std::optional<List<Ref<T>>> Farthest(const List<Ref<T>>& found, Vector3 center, int count) {
    if (found.IsEmpty()) return std::nullopt;
    return Extension::IListExtension::Max(found, SqrDistanceFrom(center), count);
}

}  // namespace Tavo::Physical::FoundComponents
