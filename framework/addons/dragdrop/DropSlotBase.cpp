/*
 * Keeps the link between a slot and the item in it, and decides which items it accepts. A dragged
 * item asks CheckCanDrop first, then calls OnDrop, which links the two, and Place parents it once
 * it has arrived; OnPickup breaks the link again. Both sides, the slot's Item and the item's Slot,
 * change together.
 */
#include "framework/addons/dragdrop/DropSlotBase.h"

#include "framework/addons/dragdrop/DragItemBase.h"
#include "framework/addons/dragdrop/DropSlotCallback.h"
#include "framework/extension/scene/SceneObjectExtension.h"

namespace Tavo::DragDrop {

Ref<DropSlotCallback> DropSlotBase::Callback() {
    if (!CallbackIns) CallbackIns = Extension::GetOrAddComponent<DropSlotCallback>(this);
    return CallbackIns;
}

void DropSlotBase::OnCreated() {
    DragDropBase::OnCreated();
    CallbackIns = GetComponent<DropSlotCallback>();
    if (!PlacePos) PlacePos = Transform;
}

void DropSlotBase::Register() { Group->SlotList.Add(this); }

void DropSlotBase::DeRegister() { Group->SlotList.Remove(this); }

void DropSlotBase::OnEnabled() {
    Register();
    ClearTipState();
}

void DropSlotBase::ClearTipState() {
    if (CanDropTip) CanDropTip->SetActive(false);
    if (CanNotDropTip) CanNotDropTip->SetActive(false);
}

bool DropSlotBase::CheckCanDrop(Ref<DragItemBase> item) {
    switch (DropMode) {
        case DropMode::DropEmpty: return !Item;
        case DropMode::DropReplace:
            // A swap needs a held item that is free to be picked up and another slot to send it
            // to. An item that came from no slot is therefore refused by a full one.
            return !Item || (Item->CheckCanPickup() && item->FromSlot && item->FromSlot != this);
        case DropMode::Custom: return CheckCanDropCustom(item);
    }
    return true;
}

void DropSlotBase::OnPickup(Ref<DragItemBase> item) {
    item->FromSlot = this;
    item->Slot = nullptr;
    Item = nullptr;
}

void DropSlotBase::OnDrop(Ref<DragItemBase> item, bool immediately) {
    // The goal is fixed at the moment of the drop, before the modes run, and the item's lerp reads
    // it until it lands.
    PlaceTransData = TransformData(PlacePos);
    switch (DropMode) {
        case DropMode::DropEmpty: OnDropEmpty(item, immediately); break;
        case DropMode::DropReplace: OnDropReplace(item, immediately); break;
        case DropMode::Custom: OnDropCustom(item, immediately); break;
    }
    ClearTipState();
}

void DropSlotBase::OnDropEmpty(Ref<DragItemBase> item, bool immediately) {
    // This forgets where the item came from, so a swap has to read FromSlot before it gets here.
    item->FromSlot = nullptr;
    item->Slot = this;
    Item = item;
    if (immediately) Place(item);
}

void DropSlotBase::OnDropReplace(Ref<DragItemBase> item, bool immediately) {
    if (const Ref<DragItemBase> held = Item) {
        // If X comes from slot A into B, which holds Y, the pickup empties B, Y drops into A, and
        // X then takes B. Picking Y up after X was linked would clear B's Item again.
        held->Pickup();
        if (item->FromSlot) held->DropToSlot(item->FromSlot, immediately);
    }
    OnDropEmpty(item, immediately);
}

void DropSlotBase::Place(Ref<DragItemBase> item) {
    // In other place modes the item keeps the parent it has.
    if (PlaceMode == DropPlaceMode::MoveToTransWithPos) item->Transform->SetParent(PlacePos, true);
}

void DropSlotBase::OnEnter(Ref<DragItemBase> item) {
    // One answer sets both tips, so they never show together.
    const bool canDrop = CheckCanDrop(item);
    if (CanDropTip) CanDropTip->SetActive(canDrop);
    if (CanNotDropTip) CanNotDropTip->SetActive(!canDrop);
}

void DropSlotBase::Describe(TypeBuilder<DropSlotBase>& type) {
    type.Base<DragDropBase>()
        .Field("DropMode", &DropSlotBase::DropMode)
        .Field("PlaceMode", &DropSlotBase::PlaceMode)
        .Field("PlacePos", &DropSlotBase::PlacePos)
        .Field("CanDropTip", &DropSlotBase::CanDropTip)
        .Field("CanNotDropTip", &DropSlotBase::CanNotDropTip);
}

}  // namespace Tavo::DragDrop
