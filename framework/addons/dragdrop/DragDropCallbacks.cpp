/*
 * Describes the drag-and-drop notifications for reflection: the callback types that carry an item
 * or a slot, and the scripts that gather such callbacks as fields for an item and for a slot.
 */
#include "framework/addons/dragdrop/DragDropCallbacks.h"

#include "framework/addons/dragdrop/DragItemBase.h"

namespace Tavo::DragDrop {

// The base is a template instance, so its argument has to match the one the type derives from.
void CallbackDragItem::Describe(TypeBuilder<CallbackDragItem>& type) { type.Base<CallbackOf<Ref<DragItemBase>>>(); }

void CallbackDropSlot::Describe(TypeBuilder<CallbackDropSlot>& type) { type.Base<CallbackOf<Ref<DropSlotBase>>>(); }

// Besides the five fields it shares by name with `DropSlotCallback`, an item has three for the
// drag itself and `OnDropToSlot`.
void DragItemCallback::Describe(TypeBuilder<DragItemCallback>& type) {
    type.Base<Script>()
        .Field("OnDragBegin", &DragItemCallback::OnDragBegin)
        .Field("OnDrag", &DragItemCallback::OnDrag)
        .Field("OnDragEnd", &DragItemCallback::OnDragEnd)
        .Field("OnPickup", &DragItemCallback::OnPickup)
        .Field("OnDrop", &DragItemCallback::OnDrop)
        .Field("OnDropToSlot", &DragItemCallback::OnDropToSlot)
        .Field("OnEnter", &DragItemCallback::OnEnter)
        .Field("OnMove", &DragItemCallback::OnMove)
        .Field("OnExit", &DragItemCallback::OnExit);
}

// Has no drag fields, only pickup, drop and the enter, move and exit trio.
void DropSlotCallback::Describe(TypeBuilder<DropSlotCallback>& type) {
    type.Base<Script>()
        .Field("OnPickup", &DropSlotCallback::OnPickup)
        .Field("OnDrop", &DropSlotCallback::OnDrop)
        .Field("OnEnter", &DropSlotCallback::OnEnter)
        .Field("OnMove", &DropSlotCallback::OnMove)
        .Field("OnExit", &DropSlotCallback::OnExit);
}

}  // namespace Tavo::DragDrop
