/*
 * Runs one slot's side of a drag: hovering shows a tip, a pickup empties the slot, and a drop
 * tests, makes room for and takes the item. Enter and Drop both ask CheckCanDrop, so the tip
 * follows the same test as the landing. The slot's state is CurrentItem, while the item carries
 * CurrentArea and FromArea; a pickup here clears the first of these and keeps the second, which a
 * swap later needs.
 */
#include "game/kit/touch/board/DroppableArea.h"

#include "engine/physics/3d/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/TransformExtension.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/kit/touch/board/DroppableGroup.h"

namespace Tavo::Game {

void DroppableArea::Init(Ref<Game::DroppableGroup> group) {
    DroppableGroup = group;
    CurrentItem = nullptr;
    IsPlaceHolder = false;
    ShowTips(false, false);
}

void DroppableArea::Enter(Ref<DraggableItem> item, Ref<DroppableArea> startArea) {
    const Ref<DroppableArea> start = StartOrThis(startArea);
    item->CurrentArea = start;
    item->CurrentGroup = DroppableGroup;
    HoverItem = item;
    OnEnter(item);
    const bool canDrop = CheckCanDrop(item, start);
    ShowTips(canDrop, !canDrop);
}

void DroppableArea::Exit(Ref<DraggableItem> item) {
    item->CurrentArea = nullptr;
    item->CurrentGroup = nullptr;
    HoverItem = nullptr;
    OnExit(item);
    ShowTips(false, false);
}

void DroppableArea::ShowTips(bool canDrop, bool canNotDrop) {
    if (CanDropTip) CanDropTip->SetActive(canDrop);
    if (CanNotDropTip) CanNotDropTip->SetActive(canNotDrop);
}

// Leaves FromArea alone, so the item still knows which slot it came from. The parent is cleared
// before the local transform is reset, since the reset is relative to whatever parent the item has
// then.
bool DroppableArea::Pickup(Ref<DraggableItem> item) {
    if (IsEmpty() || !AllowPickup) return false;
    item->DragState = DraggableItemState::Dragging;
    item->ClearParent();
    item->CurrentArea = nullptr;
    Extension::TransformExtension::ResetLocal(item->Trans);
    CurrentItem = nullptr;
    OnPickup(item);
    return true;
}

bool DroppableArea::Drop(Ref<DraggableItem> item, Ref<DroppableArea> startArea) {
    const Ref<DroppableArea> start = StartOrThis(startArea);
    // Other cells of a shape skip the test: once one cell holds the item, the group would count
    // that cell as taken and refuse the rest.
    if (start == this && !CheckCanDrop(item, start)) return false;
    if (DropMode == DraggableDropMode::Custom) return DropCustom(item, CurrentItem, start);
    // Must run before DropImpl, which overwrites both CurrentItem and the item's FromArea, the two
    // values the swap reads.
    if (DropMode == DraggableDropMode::Replace) ReplaceImpl(item, start);
    return DropImpl(item, start);
}

bool DroppableArea::CheckCanDrop(Ref<DraggableItem> item, Ref<DroppableArea> startArea) {
    // A returning item may land even where AllowDrop is off.
    if (!AllowDrop && !item->IsReturning()) return false;
    // The group calls back into this method only in Single mode, so the two tests cannot recurse
    // endlessly.
    if (DroppableGroup && DroppableGroup->PlaceHolder == DraggablePlaceHolderMode::Shape &&
        !DroppableGroup->CheckCanDrop(item, StartOrThis(startArea)))
        return false;
    if (DropMode == DraggableDropMode::Custom) return CheckCanDropCustom(item, startArea);
    return DropMode == DraggableDropMode::Replace ? CanMakeWayFor(item) : IsEmpty();
}

// An item without a FromArea, such as one that has not been on a slot yet, can land only on an
// empty slot.
bool DroppableArea::CanMakeWayFor(Ref<DraggableItem> item) const {
    return IsEmpty() || (item->FromArea && item->FromArea->AllowDrop);
}

bool DroppableArea::DropImpl(Ref<DraggableItem> item, Ref<DroppableArea> startArea) {
    const Ref<DroppableArea> start = StartOrThis(startArea);
    CurrentItem = item;
    // For a shape over slots A and B that starts at A, both get it as CurrentItem, but only B
    // becomes a placeholder; the item's CurrentArea is A in both calls.
    IsPlaceHolder = start != this;
    item->DragState = DraggableItemState::Place;
    item->CurrentArea = item->FromArea = start;
    item->CurrentGroup = DroppableGroup;
    if (!IsPlaceHolder) {
        item->SetParent(PlaceParent());
        Extension::TransformExtension::ResetLocal(item->Trans);
    }
    OnDrop(item);
    return true;
}

void DroppableArea::ReplaceImpl(Ref<DraggableItem> item, Ref<DroppableArea> startArea) {
    if (StartOrThis(startArea) != this || IsEmpty()) return;
    // Kept in a local because this slot's Pickup sets CurrentItem to null.
    const Ref<DraggableItem> occupant = CurrentItem;
    occupant->Pickup();
    occupant->Drop(item->FromArea);
}

// Drop returns this result directly, so a Custom slot takes nothing until a subclass overrides it.
bool DroppableArea::DropCustom(Ref<DraggableItem>, Ref<DraggableItem>, Ref<DroppableArea>) { return false; }

bool DroppableArea::CheckCanDropCustom(Ref<DraggableItem>, Ref<DroppableArea>) { return true; }

void DroppableArea::Clear() {
    GamePool()->DeSpawn(CurrentItem);
    CurrentItem = nullptr;
}

void DroppableArea::Describe(TypeBuilder<DroppableArea>& type) {
    type.Base<EntityBase>()
        .Field("DropMode", &DroppableArea::DropMode)
        .Field("AllowPickup", &DroppableArea::AllowPickup)
        .Field("AllowDrop", &DroppableArea::AllowDrop)
        .Field("PlaceTrans", &DroppableArea::PlaceTrans)
        .Field("CanDropTip", &DroppableArea::CanDropTip)
        .Field("CanNotDropTip", &DroppableArea::CanNotDropTip)
        .Field("DropCollider", &DroppableArea::DropCollider);
}

}  // namespace Tavo::Game
