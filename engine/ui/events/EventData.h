#pragma once

#include "engine/base/maths/Vector3.h"
#include "engine/base/object/Ref.h"

namespace Tavo::inline Engine {

class Camera;
class SceneObject;

/// A graphic under a screen point.
struct RaycastResult {
    Ref<SceneObject> Target;     ///< Null when nothing was hit.
    Ref<Engine::Camera> Camera;  ///< Of its canvas; null for an overlay.
};

/// What every handler is told. It is valid during the call.
class BaseEventData : public Object {
public:
    static void Describe(TypeBuilder<BaseEventData>& type);
};

/// An arrow key, for the selected object.
class AxisEventData : public BaseEventData {
public:
    Vector2 MoveVector;

    static void Describe(TypeBuilder<AxisEventData>& type);
};

/// Positions are in screen pixels from the bottom left.
class PointerEventData : public BaseEventData {
public:
    Vector2 Position;
    Vector2 Delta;  ///< Since the last frame.
    Vector2 PressPosition;
    Vector2 ScrollDelta;
    RaycastResult CurrentRaycast;
    RaycastResult PressRaycast;
    Ref<SceneObject> PointerPress;  ///< Took the press, and will hear of the release.
    Ref<SceneObject> PointerDrag;   ///< Takes the drag.
    bool Dragging = false;
    /// Cleared in `OnInitializePotentialDrag`, the drag begins with the least movement.
    bool UseDragThreshold = true;

    static void Describe(TypeBuilder<PointerEventData>& type);
};

}  // namespace Tavo::inline Engine
