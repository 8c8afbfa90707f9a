/*
 * Publishes an item's events as named fields, through which authored listeners can be attached.
 * DragItemBase raises them as its state changes, and skips them when the object has no such
 * component.
 */
#include "framework/addons/dragdrop/DragItemCallback.h"

namespace Tavo::DragDrop {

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

}  // namespace Tavo::DragDrop
