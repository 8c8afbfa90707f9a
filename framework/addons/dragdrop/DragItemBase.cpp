/*
 * Runs an item's pickup, drag and drop as a state machine. Calls from the front-end change
 * ItemState and link or unlink item and slot at once, while UpdateImpl does the moving in each
 * late frame according to the state it finds. A dropped item therefore usually belongs to its slot
 * before it gets there, and DropEnd marks the arrival. Positions while held are built on
 * BeginTransData, recorded at pickup. The slot's own OnPickup and OnDrop keep the links on both
 * sides.
 */
#include "framework/addons/dragdrop/DragItemBase.h"

#include "framework/addons/dragdrop/DragAreaBase.h"
#include "framework/addons/dragdrop/DragItemCallback.h"
#include "framework/addons/dragdrop/DropSlotBase.h"
#include "framework/addons/dragdrop/DropSlotCallback.h"
#include "framework/extension/scene/SceneObjectExtension.h"

namespace Tavo::DragDrop {

Ref<DragItemCallback> DragItemBase::Callback() {
    if (!CallbackIns) CallbackIns = Extension::GetOrAddComponent<DragItemCallback>(this);
    return CallbackIns;
}

void DragItemBase::OnCreated() {
    DragDropBase::OnCreated();
    CallbackIns = GetComponent<DragItemCallback>();
}

void DragItemBase::Register() { Group->ItemList.Add(this); }

void DragItemBase::DeRegister() { Group->ItemList.Remove(this); }

void DragItemBase::Init(Ref<DropSlotBase> initSlot) {
    DragTimer = DropTimer = 0;
    ItemState = DragItemState::Idle;
    LerpState = DragItemLerpState::Idle;
    Slot = FromSlot = MoveSlot = _dropSlot = nullptr;
    CurrentDragAreaList = nullptr;
    // The immediate drop finishes inside this call, so the item is Idle again when Init returns.
    if (initSlot) DropToSlot(initSlot, true);
}

void DragItemBase::RecordState() { BeginTransData.CopyFrom(Transform, true, true, true); }

void DragItemBase::RestoreState() { BeginTransData.CopyTo(Transform, true, true, true); }

bool DragItemBase::CheckCanPickup() const {
    return ItemState == DragItemState::Idle && LerpState == DragItemLerpState::Idle;
}

void DragItemBase::Pickup() {
    if (!CheckCanPickup()) return;
    // The parent changes before the state is recorded, so that BeginTransData is read under the
    // parent the item has while held.
    if (PickupTrans) Transform->SetParent(PickupTrans, true);
    RecordState();
    ItemState = DragItemState::Pickup;
    DragTimer = 0;
    // The last drag's offset would make the item jump before the front-end reports the first move.
    DragMovePosition = {};
    CurrentDragAreaList = &Group->AreaList;
    if (Slot) {
        // The slot's OnPickup moves Slot into FromSlot and clears it, so the event below needs
        // this copy.
        const Ref<DropSlotBase> slot = Slot;
        slot->OnPickup(this);
        if (slot->CallbackIns) slot->CallbackIns->OnPickup.Invoke(this);
    } else {
        // Lying in no slot, it has no slot to go back to, and a swap must not fill an old one.
        FromSlot = nullptr;
    }
    if (CallbackIns) CallbackIns->OnPickup.Invoke();
}

void DragItemBase::DragBegin() {
    if (ItemState != DragItemState::Pickup) return;
    ItemState = DragItemState::Drag;
    if (CallbackIns) CallbackIns->OnDragBegin.Invoke();
}

void DragItemBase::Drag() {
    if (ItemState != DragItemState::Drag) return;
    const Ref<DropSlotBase> slot = FindDropSlot();
    if (MoveSlot) {
        // One call does one step: when the item passes straight from one slot to another, this
        // call exits the first, and the next call, finding MoveSlot null, enters the second.
        if (MoveSlot == slot)
            Move(slot);
        else
            Exit(MoveSlot);
    } else if (slot) {
        Enter(slot);
    }
    if (CallbackIns) CallbackIns->OnDrag.Invoke();
}

void DragItemBase::Drop() {
    if (ItemState != DragItemState::Pickup && ItemState != DragItemState::Drag) return;
    if (CallbackIns) CallbackIns->OnDrop.Invoke();
    // A release without any movement passes through Drag because DragEnd accepts no other state.
    // OnDragBegin is not raised on this way.
    if (ItemState == DragItemState::Pickup) {
        ItemState = DragItemState::Drag;
        DragEnd();
    }
}

void DragItemBase::DragEnd() {
    if (ItemState != DragItemState::Drag) return;
    CurrentDragAreaList = nullptr;
    // The slot under the item gets its exit before the drop is decided, even when the item then
    // lands in it.
    if (MoveSlot) Exit(MoveSlot);
    const Ref<DropSlotBase> slot = FindDropSlot();
    if (slot && slot->CheckCanDrop(this)) {
        DropToSlot(slot, false);
    } else if (TargetMode == DragTargetMode::Slot && FailMode == DropFailMode::Restore) {
        // The old slot can refuse, for instance if it was filled in the meantime. The item then
        // returns to its recorded position without a slot.
        if (FromSlot && FromSlot->CheckCanDrop(this))
            DropToSlot(FromSlot, false);
        else
            ItemState = DragItemState::DropBackToStart;
    } else {
        ItemState = DragItemState::DropAnyWhere;
    }
    if (CallbackIns) CallbackIns->OnDragEnd.Invoke();
}

void DragItemBase::DropToSlot(Ref<DropSlotBase> slot, bool immediately) {
    ItemState = DragItemState::DropToSlot;
    _dropSlot = slot;
    // OnDrop also fills PlaceTransData, so it must run before that is read, here or in UpdateImpl.
    slot->OnDrop(this, immediately);
    if (immediately) {
        Take(slot->PlaceTransData);
        DropEnd();
    }
}

void DragItemBase::DropEnd() {
    // Both states are Idle before any listener runs, so a listener may pick the item up again at
    // once.
    ItemState = DragItemState::Idle;
    LerpState = DragItemLerpState::Idle;
    if (!Slot) return;
    const Ref<DropSlotBase> slot = Slot;
    if (CallbackIns) CallbackIns->OnDropToSlot.Invoke(slot);
    if (slot->CallbackIns) slot->CallbackIns->OnDrop.Invoke(this);
}

void DragItemBase::Enter(Ref<DropSlotBase> slot) {
    MoveSlot = slot;
    slot->OnEnter(this);
    if (CallbackIns) CallbackIns->OnEnter.Invoke(slot);
    if (slot->CallbackIns) slot->CallbackIns->OnEnter.Invoke(this);
}

void DragItemBase::Move(Ref<DropSlotBase> slot) {
    slot->OnMove(this);
    if (CallbackIns) CallbackIns->OnMove.Invoke(slot);
    if (slot->CallbackIns) slot->CallbackIns->OnMove.Invoke(this);
}

void DragItemBase::Exit(Ref<DropSlotBase> slot) {
    // Cleared before the events, so that a listener which ends the drag does not cause a second
    // exit.
    MoveSlot = nullptr;
    slot->OnExit(this);
    if (CallbackIns) CallbackIns->OnExit.Invoke(slot);
    if (slot->CallbackIns) slot->CallbackIns->OnExit.Invoke(this);
}

Ref<DropSlotBase> DragItemBase::FindDropSlot() {
    // The loop walks a copy, so slots may register or leave during the checks. Where several hold
    // the item, the first in the list wins.
    for (const Ref<DropSlotBase>& slot : List(Group->SlotList))
        if (slot && slot->CheckInSlot(this)) return slot;
    return nullptr;
}

bool DragItemBase::CheckInArea() {
    // A group without areas sets no limits.
    if (TargetMode == DragTargetMode::Free || !CurrentDragAreaList || CurrentDragAreaList->IsEmpty()) return true;
    for (const Ref<DragAreaBase>& area : List(*CurrentDragAreaList))
        if (area && area->CheckInArea(this)) return true;
    return false;
}

// UpdateImpl stores DragLastPosition before it moves the item, so leaving the areas undoes that
// frame's whole move.
Vector3 DragItemBase::ClampInArea([[maybe_unused]] Vector3 position) { return DragLastPosition; }

void DragItemBase::UpdateImpl() {
    FromTransData.CopyFrom(Transform, true, false, false);
    if (ItemState != DragItemState::Idle) DragTimer += Lerp.DeltaTime();
    if (LerpState == DragItemLerpState::Lerp) DropTimer += Lerp.DeltaTime();
    const auto held = [&] {
        // The offset grows from zero: 0.05 seconds into a duration of 0.2 the factor is 0.25. A
        // duration of zero gives the full offset without dividing.
        const float factor = Lerp.LerpDuration > 0 ? DragTimer / Lerp.LerpDuration : 1;
        TransformData::Lerp(Lerp.LerpType, TransformData::Zero, DragOffset, factor, TempTransData);
        TransformData::Add(BeginTransData, TempTransData, TempTransData);
    };
    switch (ItemState) {
        case DragItemState::Pickup:
            held();
            Take(TempTransData);
            break;
        case DragItemState::Drag:
            DragLastPosition = Transform->Position();
            held();
            TempTransData.Position = TempTransData.Position + DragMovePosition;
            Take(TempTransData);
            // The test comes after the move because CheckInArea is given the item itself, not a
            // position.
            if (!CheckInArea()) Transform->SetPosition(ClampInArea(Transform->Position()));
            break;
        case DragItemState::DropToSlot: DropLerpUpdateImpl(FromTransData, _dropSlot->PlaceTransData); break;
        case DragItemState::DropAnyWhere:
            // Start and goal are the same here, so the item stays where it was let go, but unless
            // the lerp type is None it still waits out the duration before it is Idle.
            FromTransData.EulerAngle = BeginTransData.EulerAngle;
            FromTransData.LocalScale = BeginTransData.LocalScale;
            DropLerpUpdateImpl(FromTransData, FromTransData);
            break;
        case DragItemState::DropBackToStart: DropLerpUpdateImpl(FromTransData, BeginTransData); break;
        case DragItemState::Idle: break;
    }
}

void DragItemBase::DropLerpUpdateImpl(const TransformData& from, const TransformData& to) {
    // LerpState is still Idle only in the first frame of a drop, which resets the timer; later
    // frames go straight to the factor.
    if (LerpState == DragItemLerpState::Idle) {
        DropTimer = 0;
        if (Lerp.LerpType == LerpType::None) {
            Take(to);
            FinishDrop();
            return;
        }
        LerpState = DragItemLerpState::Lerp;
    }
    // With a duration of 0.2 and frames of 0.05 the factors are 0, 0.25, 0.5, 0.75 and 1. As
    // `from` is the present position, linear steps leave 0.75 × 0.5 × 0.25, about 9 percent of the
    // way, for the last frame.
    const float factor = Lerp.LerpDuration > 0 ? DropTimer / Lerp.LerpDuration : 1;
    if (factor < 1) {
        TransformData::Lerp(Lerp.LerpType, from, to, factor, TempTransData);
        Take(TempTransData);
        return;
    }
    // Each frame covers only a share of the way that is left, so the last one lands the item.
    Take(to);
    FinishDrop();
}

void DragItemBase::FinishDrop() {
    DropEnd();
    // Slot is read again because a listener in DropEnd may have picked the item up, which clears
    // it and must keep the item from being parented to the slot.
    if (Slot) Slot->Place(this);
}

void DragItemBase::Describe(TypeBuilder<DragItemBase>& type) {
    type.Base<DragDropBase>()
        .Field("TargetMode", &DragItemBase::TargetMode)
        .Field("FailMode", &DragItemBase::FailMode)
        .Field("PickupTrans", &DragItemBase::PickupTrans)
        .Field("DragOffset", &DragItemBase::DragOffset)
        .Field("Lerp", &DragItemBase::Lerp);
}

}  // namespace Tavo::DragDrop
