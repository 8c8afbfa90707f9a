#pragma once

#include "framework/addons/dragdrop/DragItemBase.h"

namespace Tavo::DragDrop {

class DragEventHandler;

/// The plane that a scene item is dragged on, through where it was picked up. `AreaPlane` keeps it in place.
enum class DragPlaceType { XZ = 0, XY = 1, YZ = 2, AreaPlane = 3, ScreenPlane = 4 };
TAVO_ENUM(DragPlaceType, XZ, XY, YZ, AreaPlane, ScreenPlane)
/// Which way a scene item looks for the slot under it.
enum class DropRayType { CameraRay = 0, PlaneNormal = 1 };
TAVO_ENUM(DropRayType, CameraRay, PlaneNormal)

/// A scene item, moved by the pointer through the main camera. It needs a collider on its layer to be picked, and
/// its slots need colliders on that layer too, above or below it.
class DragItem : public DragItemBase {
public:
    DragPlaceType DragPlane = DragPlaceType::XZ;
    DragDrop::DropRayType DropRayType = DropRayType::PlaneNormal;
    Ref<DragDrop::DragEventHandler> EventHandler;  ///< Taken on creation.

    void OnCreated() override;

    // What the handler calls; other input code may call them too.
    void OnDown();
    void OnUp();
    void OnBeginDrag() { DragBegin(); }
    void OnDrag();
    void OnEndDrag();

    /// The pointer on the drag's plane; where the item was picked up when the pointer's ray runs along it.
    virtual Vector3 GetCurrentPosition();
    /// The slot of its group that a ray through the item along the drop ray hits first.
    Ref<DropSlotBase> FindDropSlot() override;

    static void Describe(TypeBuilder<DragItem>& type);
};

}  // namespace Tavo::DragDrop
