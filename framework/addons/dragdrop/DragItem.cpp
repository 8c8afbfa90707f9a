/*
 * Turns the pointer into world positions for a scene item and finds its slot by ray. The pointer's
 * ray is cut with a plane through BeginTransData.Position, so Pickup has to record that position
 * before any drag position is measured. OnDrag stores the distance from the first point in
 * DragMovePosition, which the base class adds to the item's start in its late-frame step.
 */
#include "framework/addons/dragdrop/DragItem.h"

#include "engine/platform/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "framework/addons/dragdrop/DragDropUtil.h"
#include "framework/addons/dragdrop/DragEventHandler.h"
#include "framework/addons/dragdrop/DropSlotBase.h"

namespace Tavo::DragDrop {

void DragItem::OnCreated() {
    DragItemBase::OnCreated();
    EventHandler = DragEventHandler::Ins();
}

void DragItem::OnDown() {
    // Measured before the pickup, DragBeginPosition would lie on the plane of the previous drag.
    Pickup();
    DragBeginPosition = GetCurrentPosition();
}

void DragItem::OnUp() {
    DragEndPosition = GetCurrentPosition();
    Drop();
}

void DragItem::OnDrag() {
    // Using the difference keeps the item at the same distance from the pointer as when it was
    // grabbed: a begin point of (1,0,2) and a present one of (4,0,2) move it by (3,0,0).
    DragMovePosition = GetCurrentPosition() - DragBeginPosition;
    Drag();
}

void DragItem::OnEndDrag() {
    DragEndPosition = GetCurrentPosition();
    DragEnd();
}

Vector3 DragItem::GetCurrentPosition() {
    const Ref<Camera> camera = Ostrel::GetMainCamera();
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const Vector3 origin = BeginTransData.Position;
    Vector3 normal;
    switch (DragPlane) {
        case DragPlaceType::XZ: normal = Vector3::Up(); break;
        case DragPlaceType::XY: normal = Vector3::Forward(); break;
        case DragPlaceType::YZ: normal = Vector3::Right(); break;
        case DragPlaceType::ScreenPlane: normal = camera->GetTransform()->Forward(); break;
        // AreaPlane ends here: begin and present points are then the same, and the move stays
        // zero.
        default: return origin;
    }
    Vector3 point;
    return DragDropUtil::LinePlaneIntersection(ray.Origin, ray.Direction, origin, normal, point) ? point : origin;
}

Ref<DropSlotBase> DragItem::FindDropSlot() {
    Vector3 direction;
    switch (DropRayType) {
        case DropRayType::PlaneNormal: direction = Vector3::Down(); break;
        case DropRayType::CameraRay: direction = Ostrel::GetMainCamera()->GetTransform()->Forward(); break;
        default: return nullptr;
    }
    // The ray starts before the item and runs as far beyond it. With a distance of 50, a downward
    // ray for an item at height 2 goes from 52 to -48. Hits are sorted from the start of the ray,
    // so of two slots the higher one wins, even if the lower is closer to the item.
    const Vector3 start = Transform->Position() - direction * Ostrel::RayCheckDistance;
    const LayerMask layer = LayerMask::Of(GetSceneObject()->Layer());
    // A slot of another group lies under the item as far as the ray can tell, but is no place for it.
    return DragDropUtil::Raycast<DropSlotBase>(start, direction, 2 * Ostrel::RayCheckDistance, layer,
                                               [&](const Ref<DropSlotBase>& slot) { return slot->Group == Group; })
        .first;
}

void DragItem::Describe(TypeBuilder<DragItem>& type) {
    type.Base<DragItemBase>().Field("DragPlane", &DragItem::DragPlane).Field("DropRayType", &DragItem::DropRayType);
}

}  // namespace Tavo::DragDrop
