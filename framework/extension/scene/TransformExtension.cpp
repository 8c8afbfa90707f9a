/*
 * Finds, measures, fills and resets transforms and their children. Both name searches share one
 * walk and differ only in the test they pass to it. The screen functions project the world
 * position through a camera. The functions that change a transform return it, so that calls can be
 * nested: the combined resets are built that way from the single ones.
 */
#include "framework/extension/scene/TransformExtension.h"

#include "engine/platform/window/Screen.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Instantiate.h"

namespace Tavo::Extension::inline TransformExtension {
namespace {

// The first match in the order of GetComponentsInChildren wins, and later ones of the same name
// are not looked at.
Ref<Transform> FindByName(Ref<Transform> start, bool includeInactive, auto matches) {
    for (const Ref<Transform>& transform : start->GetComponentsInChildren<Transform>(includeInactive))
        if (matches(transform->Name())) return transform;
    return nullptr;
}

}  // namespace

Ref<Transform> FindInAllChild(Ref<Transform> transform, std::string_view name, bool includeInactive) {
    return FindByName(transform, includeInactive, [&](const std::string& own) { return own == name; });
}

// An empty text is contained in every name, so it finds the first transform visited.
Ref<Transform> FindInAllChildFuzzy(Ref<Transform> transform, std::string_view name, bool includeInactive) {
    return FindByName(transform, includeInactive, [&](const std::string& own) { return own.find(name) != own.npos; });
}

Vector3 CounteractLocalScale(Ref<Transform> transform, Vector3 scaleTo) {
    // Scales multiply down the hierarchy, so each ancestor's is divided out. For a world size of 1
    // on X, below parents scaled by 2 and 5, the local X becomes 0.1. An ancestor's scale must not
    // be 0 on any axis, as it is a divisor.
    for (Ref<Transform> above = transform->Parent(); above; above = above->Parent())
        for (int axis = 0; axis < 3; ++axis) scaleTo[axis] /= above->LocalScale()[axis];
    transform->SetLocalScale(scaleTo);
    return scaleTo;
}

Vector2 ScreenPos(Ref<Transform> transform) { return Camera::Main()->WorldToScreenPoint(transform->Position()).XY(); }

// 480 pixels across a screen 1920 wide give 0.25. A point off the screen gives values outside 0 to
// 1.
Vector2 ScreenPosRatio(Ref<Transform> transform) {
    const Vector2 pixels = ScreenPos(transform), size = Screen::Size();
    return {pixels.X / size.X, pixels.Y / size.Y};
}

bool IsInView(Ref<Transform> transform, Ref<Camera> camera) {
    const Ref<Transform> eye = camera->GetTransform();
    const Vector3 direction = (transform->Position() - eye->Position()).Normalized();
    const Vector3 inView = camera->WorldToViewportPoint(transform->Position());
    // The dot product is needed because a point behind the camera can also project into the 0 to 1
    // range. The edges count as in view.
    return Vector3::Dot(direction, eye->Forward()) > 0 && inView.X >= 0 && inView.X <= 1 && inView.Y >= 0 &&
           inView.Y <= 1;
}

Ref<Transform> ForeachChild(Ref<Transform> transform, const Delegate<void(Ref<Transform>)>& action) {
    if (!transform || !action) return transform;
    // The walk empties its own list from the back, so it does not depend on child indices, which
    // shift when the action removes or moves children.
    for (auto children = transform->Children(); !children.IsEmpty();)
        if (const Ref<Transform> child = children.PopBack()) action(child);
    return transform;
}

Ref<Transform> UpdateChild(Ref<Transform> transform, int count, const Delegate<void(int, Ref<Transform>)>& updater) {
    if (transform->ChildCount() == 0) return transform;
    const Ref<Transform> first = transform->GetChild(0);
    // ChildCount is read anew each time, as every copy adds a child. With 2 children and a count
    // of 4, indices 0 and 1 are reused and 2 and 3 are copied. The copies are made after the
    // updater has handled the first child, so they start from its updated state.
    for (int i = 0; i < count; ++i) {
        const Ref<Transform> child =
            i < transform->ChildCount() ? transform->GetChild(i) : Instantiate(first, transform);
        child->GetSceneObject()->SetActive(true);
        updater(i, child);
    }
    // The max keeps a negative count from becoming a negative index; such a count deactivates all
    // children.
    for (int i = std::max(count, 0); i < transform->ChildCount(); ++i)
        transform->GetChild(i)->GetSceneObject()->SetActive(false);
    return transform;
}

Ref<Transform> DestroyAllChild(Ref<Transform> transform) {
    // For 3 children the index runs 2, 1, 0. As the objects go only at the end of the frame, they
    // still count as children right after the call.
    for (int i = transform->ChildCount(); i-- > 0;) Destroy(transform->GetChild(i)->GetSceneObject());
    return transform;
}

Ref<Transform> SetLocalScale(Ref<Transform> transform, Vector3 scale) {
    transform->SetLocalScale(scale);
    return transform;
}

Ref<Transform> SetLocalScale(Ref<Transform> transform, float uniformScale) {
    return SetLocalScale(transform, Vector3::One() * uniformScale);
}

Ref<Transform> ResetPosition(Ref<Transform> transform) {
    transform->SetPosition(Vector3::Zero());
    return transform;
}

Ref<Transform> ResetLocalPosition(Ref<Transform> transform) {
    transform->SetLocalPosition(Vector3::Zero());
    return transform;
}

Ref<Transform> ResetRotation(Ref<Transform> transform) {
    transform->SetRotation(Quaternion::Identity());
    return transform;
}

Ref<Transform> ResetLocalRotation(Ref<Transform> transform) {
    transform->SetLocalRotation(Quaternion::Identity());
    return transform;
}

Ref<Transform> ResetLocalScale(Ref<Transform> transform) { return SetLocalScale(transform, Vector3::One()); }

// Evaluated from the inside out: position, rotation, then scale.
Ref<Transform> Reset(Ref<Transform> transform) { return ResetLocalScale(ResetRotation(ResetPosition(transform))); }

Ref<Transform> ResetLocal(Ref<Transform> transform) {
    return ResetLocalScale(ResetLocalRotation(ResetLocalPosition(transform)));
}

Ref<Transform> SetParentAndResetLocal(Ref<Transform> transform, Ref<Transform> parent) {
    // The parent has to be set before the reset, since local values are relative to it.
    transform->SetParent(parent);
    return ResetLocal(transform);
}

Ref<Transform> CopyTrans(Ref<Transform> transform, Ref<Transform> src, bool isWordSpace) {
    if (isWordSpace) {
        transform->SetPosition(src->Position());
        transform->SetRotation(src->Rotation());
    } else {
        transform->SetLocalPosition(src->LocalPosition());
        transform->SetLocalRotation(src->LocalRotation());
    }
    // The scale is local in both modes, so below differently scaled parents the two can differ in
    // world size.
    return SetLocalScale(transform, src->LocalScale());
}

}  // namespace Tavo::Extension::inline TransformExtension
