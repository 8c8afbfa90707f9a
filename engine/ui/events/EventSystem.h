#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/Handlers.h"

namespace Tavo::inline Engine {

/// Turns the primary pointer and the keys into events for the interface. It needs nothing in the scene.
///
/// A release sends pointer-up, then the click or the drop, then end-drag. A drag cancels the click, unless one object
/// takes both.
namespace EventSystem {

/// The graphics under a screen point, from front to back.
List<RaycastResult> RaycastAll(Vector2 screenPoint);

/// The object that gets the keys; null when there is none.
Ref<SceneObject> Selected();
void SetSelected(Ref<SceneObject> object);

/// Calls `handler`, such as `&IDragHandler::OnDrag`, on each enabled component of the object that implements it, and
/// tells whether there was one. An error in a handler is logged and goes no further.
template <class THandler, class TData>
bool Execute(Ref<SceneObject> target, std::type_identity_t<TData>& data, void (THandler::*handler)(TData&)) {
    if (!target) return false;
    bool isHandled = false;
    for (const Ref<THandler>& receiver : target->GetComponents<THandler>()) {
        const auto component = receiver.template As<Component>();
        if (!component || !component->IsActiveAndEnabled()) continue;
        isHandled = true;
        component->Guarded([&] { ((*receiver).*handler)(data); });
    }
    return isHandled;
}

/// The nearest object at or above `start` with an enabled THandler, or null.
template <class THandler>
Ref<SceneObject> FindHandler(Ref<SceneObject> start) {
    if (!start) return nullptr;
    for (const Ref<THandler>& receiver : start->GetComponentsInParent<THandler>())
        if (const auto component = receiver.template As<Component>(); component->IsActiveAndEnabled())
            return component->GetSceneObject();
    return nullptr;
}

/// Sends this frame's events. The frame calls it.
void ProcessInput();

}  // namespace EventSystem

}  // namespace Tavo::inline Engine
