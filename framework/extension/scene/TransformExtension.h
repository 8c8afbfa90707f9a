#pragma once

#include "engine/base/object/Delegate.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/extension/scene/TransformAxes.h"

namespace Tavo::inline Engine {
class Camera;
}

namespace Tavo::Extension::inline TransformExtension {

using SceneObjectExtension::Depth;
using SceneObjectExtension::FindComponentInParents;
using SceneObjectExtension::GetOrAddComponent;
using SceneObjectExtension::Path;
inline Ref<Transform> Root(Ref<Transform> transform) { return transform->Root(); }

/// The T of each direct child that has one.
template <class T>
List<Ref<T>> GetAllChild(Ref<Transform> transform) {
    List<Ref<T>> components;
    for (const Ref<Transform>& child : transform->Children())
        if (const Ref<T> component = child->GetComponent<T>()) components.Add(component);
    return components;
}

/// Depth first, starting with the transform itself; null when nothing has that name.
Ref<Transform> FindInAllChild(Ref<Transform> transform, std::string_view name, bool includeInactive = false);
/// The same for a name that contains the text.
Ref<Transform> FindInAllChildFuzzy(Ref<Transform> transform, std::string_view name, bool includeInactive = false);

/// Sets the local scale that gives the world size `scaleTo` under scaled parents, and returns it. Their rotations are
/// not taken into account.
Vector3 CounteractLocalScale(Ref<Transform> transform, Vector3 scaleTo = Vector3::One());

/// In pixels, through the main camera.
Vector2 ScreenPos(Ref<Transform> transform);
/// The same as fractions of the screen's width and height.
Vector2 ScreenPosRatio(Ref<Transform> transform);
/// In front of the camera and within its picture, however near or far.
bool IsInView(Ref<Transform> transform, Ref<Camera> camera);

// The rest return the transform.

/// From the last child to the first. A null transform or an empty action does nothing.
Ref<Transform> ForeachChild(Ref<Transform> transform, const Delegate<void(Ref<Transform>)>& action);
/// Leaves exactly `count` children active, and updates each. Missing ones are copies of the first, so without any
/// child nothing happens; surplus ones are only deactivated.
Ref<Transform> UpdateChild(Ref<Transform> transform, int count, const Delegate<void(int, Ref<Transform>)>& updater);
/// At the end of the frame.
Ref<Transform> DestroyAllChild(Ref<Transform> transform);

Ref<Transform> SetLocalScale(Ref<Transform> transform, Vector3 scale);
Ref<Transform> SetLocalScale(Ref<Transform> transform, float uniformScale);

Ref<Transform> ResetPosition(Ref<Transform> transform);
Ref<Transform> ResetLocalPosition(Ref<Transform> transform);
Ref<Transform> ResetRotation(Ref<Transform> transform);
Ref<Transform> ResetLocalRotation(Ref<Transform> transform);
Ref<Transform> ResetLocalScale(Ref<Transform> transform);
/// The world position and rotation, and the local scale.
Ref<Transform> Reset(Ref<Transform> transform);
Ref<Transform> ResetLocal(Ref<Transform> transform);
Ref<Transform> SetParentAndResetLocal(Ref<Transform> transform, Ref<Transform> parent);

/// Copies the world or the local position and rotation, and always the local scale.
Ref<Transform> CopyTrans(Ref<Transform> transform, Ref<Transform> src, bool isWordSpace);

}  // namespace Tavo::Extension::inline TransformExtension
