/*
 * Registers the slot's five callbacks under their member names, on top of what `Script` describes,
 * so that reflection can reach them.
 */
#include "framework/addons/dragdrop/DropSlotCallback.h"

namespace Tavo::DragDrop {

void DropSlotCallback::Describe(TypeBuilder<DropSlotCallback>& type) {
    type.Base<Script>()
        .Field("OnPickup", &DropSlotCallback::OnPickup)
        .Field("OnDrop", &DropSlotCallback::OnDrop)
        .Field("OnEnter", &DropSlotCallback::OnEnter)
        .Field("OnMove", &DropSlotCallback::OnMove)
        .Field("OnExit", &DropSlotCallback::OnExit);
}

}  // namespace Tavo::DragDrop
