/*
 * Takes the slot's rectangle on creation and leaves the test of an item to
 * `UIDragItem::CentreLiesIn`; its description adds no field to the base's.
 */
#include "framework/addons/dragdrop/UIDropSlot.h"

#include "engine/ui/RectTransform.h"
#include "framework/addons/dragdrop/UIDragItem.h"

namespace Tavo::DragDrop {

void UIDropSlot::OnCreated() {
    DropSlotBase::OnCreated();
    RectTransform = GetComponent<Engine::RectTransform>();
}

bool UIDropSlot::CheckInSlot(Ref<DragItemBase> item) { return UIDragItem::CentreLiesIn(item, RectTransform); }

void UIDropSlot::Describe(TypeBuilder<UIDropSlot>& type) { type.Base<DropSlotBase>(); }

}  // namespace Tavo::DragDrop
