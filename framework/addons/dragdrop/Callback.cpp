/*
 * Describes the callbacks that carry an item or a slot; their `Event` field comes in through the
 * described base.
 */
#include "framework/addons/dragdrop/Callback.h"

#include "framework/addons/dragdrop/DragItemBase.h"
#include "framework/addons/dragdrop/DropSlotBase.h"

namespace Tavo::DragDrop {

void CallbackDragItem::Describe(TypeBuilder<CallbackDragItem>& type) { type.Base<CallbackOf<Ref<DragItemBase>>>(); }

void CallbackDropSlot::Describe(TypeBuilder<CallbackDropSlot>& type) { type.Base<CallbackOf<Ref<DropSlotBase>>>(); }

}  // namespace Tavo::DragDrop
