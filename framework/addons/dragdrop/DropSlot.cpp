/*
 * Answers whether an item is over this slot by running the item's own ray search.
 */
#include "framework/addons/dragdrop/DropSlot.h"

#include "framework/addons/dragdrop/DragItem.h"

namespace Tavo::DragDrop {

bool DropSlot::CheckInSlot(Ref<DragItemBase> item) {
    const auto sceneItem = item.As<DragItem>();
    // Only the first slot the ray meets counts, not others behind it.
    return sceneItem && sceneItem->FindDropSlot() == this;
}

void DropSlot::Describe(TypeBuilder<DropSlot>& type) { type.Base<DropSlotBase>(); }

}  // namespace Tavo::DragDrop
