#pragma once

#include "engine/base/maths/LayerMask.h"
#include "game/kit/touch/SteppedEntity.h"

namespace Tavo::Game {

using MovableUpdateMode = StepMode;

/// An object that the pointer picks up, carries over surfaces and puts down. Only one is carried at a time.
class Movable : public SteppedEntity {
public:
    LayerMask MoveAreaLayer;  ///< Of the surfaces.
    /// With `MoveMouseOffset`, in pixels, it says where the object is in the moment of picking up.
    float MoveCameraZOffset = 0;
    Vector3 MoveMouseOffset;
    Vector3 MoveWorldOffset;  ///< While it is carried.
    float MoveScale = 1;      ///< While it is carried.

    LayerMask MoveItemLayer;  ///< The object's own layer, as of the creation step.
    static inline Ref<Transform> MovingItem;
    Vector3 MoveStartOffset;  ///< For subclasses: added to the surface's point, on release too.
    bool IsMouseDown = false;

    void OnCreated() override;
    void OnDisabled() override;

    virtual void Init() {}
    virtual bool CanMove() { return true; }
    void UpdateImpl(float deltaTime) override;
    virtual Vector3 ClampPosition(Vector3 position) { return position; }

    virtual std::pair<Ref<Transform>, Vector3> RayMovableArea();
    virtual std::pair<Ref<Transform>, Vector3> RayMovableItem();
    virtual void MouseDown();
    virtual void MouseUp();

    virtual void BeginDrag() { OnBeginDrag(); }
    virtual void Drag() { OnDrag(); }
    virtual void EndDrag() { OnEndDrag(); }
    virtual void OnMousePressed() {}
    virtual void OnMouseReleased() {}

    virtual void OnBeginDrag() = 0;
    virtual void OnDrag() = 0;
    virtual void OnEndDrag() = 0;

    static void Describe(TypeBuilder<Movable>& type);
};

}  // namespace Tavo::Game
