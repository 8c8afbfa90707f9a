/*
 * Carries an item from slot to slot under the pointer. In an update a press may pick it up and a
 * release may drop it; in between it follows the pointer and tells the slots when the one under it
 * changes. The static DraggingItem keeps two items from being dragged at once. In a group of
 * shapes a notification goes out to all the slots concerned, otherwise to one. DragState, FromArea
 * and CurrentGroup are read here but not set.
 */
#include "game/kit/touch/board/DraggableItem.h"

#include "engine/base/text/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/kit/touch/PointerRay.h"
#include "game/kit/touch/board/DroppableGroup.h"

namespace Tavo::Game {

namespace {

constexpr float RayLength = 100;

// No group at all counts as single slots.
bool HoldsShapes(Ref<DroppableGroup> group) { return group && group->PlaceHolder == DraggablePlaceHolderMode::Shape; }

/// Visits the slots that the item would cover from `start`, but for `skipped`.
void ForeachOtherCovered(Ref<DroppableGroup> group, Ref<DraggableItem> item, Ref<DroppableArea> start,
                         Ref<DroppableArea> skipped, const auto& visit) {
    group->ForeachCoverDraggableArea(item, start, [&](int, int, Ref<DroppableArea> slot) {
        if (slot && slot != skipped) visit(*slot);
    });
}

}  // namespace

void DraggableItem::OnDisabled() {
    SteppedEntity::OnDisabled();
    IsMouseDown = false;
    // A bystander that is disabled must not end the drag of another item.
    if (DraggingItem == this) DraggingItem = nullptr;
}

void DraggableItem::Init(Ref<DroppableArea> initArea) {
    IsMouseDown = false;
    // Parsed before the drop below, so that the slots already find the item's shape.
    PlaceHolderMatrix = GetPlaceHolderMatrix();
    CurrentArea = initArea;
    if (initArea) Drop(initArea);
}

List<List<bool>> DraggableItem::GetPlaceHolderMatrix() {
    const List<std::string> lines = Strings::Split(PlaceHolderShape, "\n");
    PlaceHolderHeight = lines.Count();
    PlaceHolderWidth = static_cast<int>(lines.Front().size());
    auto matrix = List<List<bool>>::Filled(PlaceHolderWidth);
    for (const std::string& line : lines) {
        // Characters beyond the first line's width are ignored, but a shorter line would be read
        // past its end.
        if (line.size() < matrix.size()) throw FormatError("A line of the shape is shorter than the first.");
        // The outer index is the column: the lines "10" and "11" give {true, true} for x = 0 and
        // {false, true} for x = 1.
        for (int x = 0; x < PlaceHolderWidth; ++x) matrix[x].Add(line[x] == '1');
    }
    return matrix;
}

void DraggableItem::UpdateImpl(float) {
    if (DraggingItem && DraggingItem != this) {
        // It may have seen the press that picked the other up; left set, this would swallow the next press.
        IsMouseDown = false;
        return;
    }
    if (Input::WasPointerPressed()) MouseDown();
    if (Input::WasPointerReleased()) MouseUp();
    // IsMouseDown alone is not enough, because a press elsewhere sets it too.
    if (!IsMouseDown || DragState != DraggableItemState::Dragging) return;

    Drag();
    const Ref<DroppableArea> area = RayCheckArea();
    if (area == _lastHitDroppableArea) return;
    _lastHitDroppableArea = area;
    Exit();
    if (area && area != CurrentArea) Enter(area);
    // CurrentArea is compared afresh, so if Enter has made this slot the current one, Move follows
    // in the same update.
    if (area && area == CurrentArea) Move(area);
}

Ref<DroppableArea> DraggableItem::RayCheckArea() {
    return RaycastPointer<DroppableArea>(RayLength, DragAreaLayer).first;
}

void DraggableItem::Enter(Ref<DroppableArea> area) {
    area->Enter(this, area);
    // The group is read only after the slot's own Enter, so a change made there decides whether
    // the other slots are told.
    if (HoldsShapes(CurrentGroup))
        ForeachOtherCovered(CurrentGroup, this, area, area, [&](DroppableArea& slot) { slot.Enter(this, area); });
}

void DraggableItem::Exit() {
    if (HoldsShapes(CurrentGroup))
        CurrentGroup->ForeachDraggableArea([this](int, int, Ref<DroppableArea> slot) { slot->Exit(this); });
    else if (CurrentArea)
        CurrentArea->Exit(this);
}

void DraggableItem::Move(Ref<DroppableArea> area) {
    if (HoldsShapes(CurrentGroup))
        ForeachOtherCovered(CurrentGroup, this, area, CurrentArea, [this](DroppableArea& slot) { slot.Move(this); });
    else
        area->Move(this);
}

bool DraggableItem::Pickup() {
    if (!HoldsShapes(CurrentGroup)) return CurrentArea->Pickup(this);
    CurrentGroup->ForeachDraggableArea([this](int, int, Ref<DroppableArea> slot) {
        // The walk covers the whole group, so slots that hold other items have to be passed over.
        if (slot->CurrentItem == this) slot->Pickup(this);
    });
    return true;
}

bool DraggableItem::Drop(Ref<DroppableArea> area) {
    if (!area->CheckCanDrop(this, area)) return false;
    // The slot under the item's start gets null here, while the other covered slots below get that
    // start slot instead.
    const bool isDropped = area->Drop(this, nullptr);
    if (!HoldsShapes(area->DroppableGroup)) {
        SpawnFx(DropFx);
        return isDropped;
    }
    ForeachOtherCovered(area->DroppableGroup, this, area, area, [&](DroppableArea& slot) {
        slot.Drop(this, area);
        SpawnFx(DropFx);
    });
    return true;
}

void DraggableItem::MouseDown() {
    if (IsMouseDown) return;
    IsMouseDown = true;
    // Forgetting the last slot makes the next dragging update report the one under the pointer,
    // even if it is the same as before.
    _lastHitDroppableArea = nullptr;
    // An item left in the air is still in the Dragging state and skips this; the press merely lets
    // it follow the pointer again.
    if (DragState == DraggableItemState::Place) {
        const Ref<DroppableArea> area = RayCheckArea();
        if (area && area->CurrentItem == this && CheckCanPickup()) {
            // IsMouseDown stays set until the release, but neither a drag nor OnMousePressed
            // follows.
            if (!area->AllowPickup) return;
            Pickup();
            BeginDrag();
        }
    }
    OnMousePressed();
}

void DraggableItem::MouseUp() {
    if (!IsMouseDown) return;
    IsMouseDown = false;
    if (DragState == DraggableItemState::Dragging) {
        const Ref<DroppableArea> area = RayCheckArea();
        Exit();
        // Leaving before EndDrag keeps DraggingItem and the pickup scale, so other items stay
        // blocked meanwhile.
        if (area && !area->AllowDrop) return;
        // A release over no slot is treated like a refused drop.
        if (!area || !Drop(area)) ReturnToFromArea();
        EndDrag();
    }
    OnMouseReleased();
}

void DraggableItem::ReturnToFromArea() {
    // An item that has not landed anywhere stays where it was let go, and MouseUp still ends the
    // drag.
    if (!FromArea) return;
    // Raised only around this drop, so that IsReturning is true just while the old slot takes the
    // item back.
    _isReturning = true;
    Guarded([this] { Drop(FromArea); });
    _isReturning = false;
}

void DraggableItem::BeginDrag() {
    DraggingItem = this;
    SetLocalScaleValue(PickupScale);
    OnBeginDrag();
}

void DraggableItem::Drag() {
    // The depth from the camera is fixed, so the item glides in front of the slots and does not
    // follow their surface.
    SetPosition(PointerToWorld(DragMouseOffset, DragCameraZOffset) + DragWorldOffset);
    OnDrag();
}

void DraggableItem::EndDrag() {
    // Cleared first, so OnEndDrag already runs with no item being dragged.
    DraggingItem = nullptr;
    SetLocalScaleValue(1);
    OnEndDrag();
}

void DraggableItem::Describe(TypeBuilder<DraggableItem>& type) {
    type.Base<SteppedEntity>()
        .Field("DragAreaLayer", &DraggableItem::DragAreaLayer)
        .Field("DragCameraZOffset", &DraggableItem::DragCameraZOffset)
        .Field("DragMouseOffset", &DraggableItem::DragMouseOffset)
        .Field("DragWorldOffset", &DraggableItem::DragWorldOffset)
        .Field("PickupScale", &DraggableItem::PickupScale)
        .Field("PlaceHolder", &DraggableItem::PlaceHolder)
        .Field("PlaceHolderShape", &DraggableItem::PlaceHolderShape)
        .Field("DropFx", &DraggableItem::DropFx);
}

}  // namespace Tavo::Game
