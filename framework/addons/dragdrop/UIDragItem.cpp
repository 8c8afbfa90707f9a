/*
 * Turns the pointer events of a graphic into the pick-up, drag and drop steps of `DragItemBase`.
 * On creation the item subscribes to the graphic's `UIDragEventHandler`. A press then sets the
 * start position, drag events measure their offset from it, and both the release and the end of
 * the drag set the end position, in each case before the base step runs.
 */
#include "framework/addons/dragdrop/UIDragItem.h"

#include "engine/render/camera/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/addons/dragdrop/DragDropUtil.h"
#include "framework/addons/dragdrop/UIDragArea.h"
#include "framework/addons/dragdrop/UIDragEventHandler.h"
#include "framework/extension/scene/SceneObjectExtension.h"

namespace Tavo::DragDrop {

void UIDragItem::OnCreated() {
    DragItemBase::OnCreated();
    RectTransform = GetComponent<Engine::RectTransform>();
    Canvas = GetComponentInParent<Engine::Canvas>(true);
    if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
    // Without a graphic the item still has its rectangle and canvas, but hears no pointer events.
    if (!TargetGraphic) return;
    // Reuses a handler that is already on the graphic, so the listeners of other items there stay
    // in place.
    DragEventHandler = Extension::GetOrAddComponent<UIDragEventHandler>(TargetGraphic);
    DragEventHandler->OnPointerDownAction += {this, &UIDragItem::OnPointerDown};
    DragEventHandler->OnPointerUpAction += {this, &UIDragItem::OnPointerUp};
    DragEventHandler->OnBeginDragAction += {this, &UIDragItem::OnBeginDrag};
    DragEventHandler->OnDragAction += {this, &UIDragItem::OnDrag};
    DragEventHandler->OnEndDragAction += {this, &UIDragItem::OnEndDrag};
}

void UIDragItem::OnPointerDown(PointerEventData& data) {
    DragBeginPosition = GetCurrentPosition(data);
    Pickup();
    // The last sibling is drawn over the others; `OnEndDrag` goes back to the index in
    // `BeginTransData`.
    if (AdjustSiblingIndex && Transform->Parent()) Transform->SetAsLastSibling();
}

void UIDragItem::OnPointerUp(PointerEventData& data) {
    DragEndPosition = GetCurrentPosition(data);
    Drop();
}

void UIDragItem::OnBeginDrag([[maybe_unused]] PointerEventData& data) { DragBegin(); }

void UIDragItem::OnDrag(PointerEventData& data) {
    // An offset from the press and not a place: pressed at (100, 50) with the pointer now at (130,
    // 40), it is (30, -10, 0).
    DragMovePosition = GetCurrentPosition(data) - DragBeginPosition;
    Drag();
}

void UIDragItem::OnEndDrag(PointerEventData& data) {
    DragEndPosition = GetCurrentPosition(data);
    DragEnd();
    if (AdjustSiblingIndex && Transform->Parent()) Transform->SetSiblingIndex(BeginTransData.SiblingIndex);
}

Vector3 UIDragItem::GetCurrentPosition(PointerEventData& data) {
    // An overlay's world is the screen's pixels, so it needs no camera to map the pointer.
    if (!Canvas || Canvas->IsOverlay()) return Vector3(data.Position.X, data.Position.Y, 0);
    return Ostrel::GetUICamera()->ScreenToWorldPoint(Vector3(data.Position.X, data.Position.Y, 0));
}

Vector3 UIDragItem::ClampInArea(Vector3 position) {
    // The search runs in the XY plane only; Z is handed back unchanged at the end.
    const Vector2 from = position.XY();
    std::optional<Vector2> nearest;
    for (const Ref<DragAreaBase>& area : Group->AreaList) {
        const auto uiArea = area.As<UIDragArea>();
        // Areas of other kinds have no rectangle to clamp to.
        if (!uiArea || !uiArea->RectTransform) continue;
        const auto corners = uiArea->RectTransform->WorldCorners();
        const Vector2 bottomLeft = corners[0].XY(), topLeft = corners[1].XY(), topRight = corners[2].XY(),
                      bottomRight = corners[3].XY();
        // The middle of a diagonal, which holds for a rotated rectangle too.
        const Vector2 centre = (topLeft + bottomRight) / 2;
        for (const auto& [start, end] : {std::pair{topLeft, topRight}, std::pair{topRight, bottomRight},
                                         std::pair{bottomLeft, bottomRight}, std::pair{topLeft, bottomLeft}}) {
            Vector2 crossing;
            // For an area from (0, 0) to (10, 10) and a position of (20, 5), the line to the
            // centre (5, 5) crosses the right edge at (10, 5).
            if (!DragDropUtil::LineSegmentIntersection(from, centre, start, end, crossing)) continue;
            // Squared lengths order the same as lengths. On a tie the crossing found first stays.
            if (!nearest || (crossing - from).SqrMagnitude() < (*nearest - from).SqrMagnitude()) nearest = crossing;
        }
    }
    return nearest ? Vector3(nearest->X, nearest->Y, position.Z) : position;
}

bool UIDragItem::CentreLiesIn(Ref<DragItemBase> item, Ref<Engine::RectTransform> rect) {
    // An item of another kind gives false here, before its rectangle is read.
    const auto uiItem = item.As<UIDragItem>();
    return uiItem && DragDropUtil::CheckInRect(uiItem->RectTransform, rect);
}

void UIDragItem::Describe(TypeBuilder<UIDragItem>& type) {
    type.Base<DragItemBase>()
        .Field("TargetGraphic", &UIDragItem::TargetGraphic)
        .Field("AdjustSiblingIndex", &UIDragItem::AdjustSiblingIndex);
}

}  // namespace Tavo::DragDrop
