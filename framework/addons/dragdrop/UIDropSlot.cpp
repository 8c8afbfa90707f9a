#include "framework/addons/dragdrop/UIDropSlot.h"

#include "engine/ui/RectTransform.h"
#include "framework/addons/dragdrop/DragDropUtil.h"
#include "framework/addons/dragdrop/UIDragItem.h"

namespace Tavo::DragDrop {

void UIDropSlot::OnCreated() {
    DropSlotBase::OnCreated();
    RectTransform = GetComponent<Engine::RectTransform>();
}

bool UIDropSlot::CheckInSlot(Ref<DragItemBase> item) {
    const auto uiItem = item.As<UIDragItem>();
    return uiItem && DragDropUtil::CheckInRect(uiItem->RectTransform, RectTransform);
}

void UIDropSlot::Describe(TypeBuilder<UIDropSlot>& type) { type.Base<DropSlotBase>(); }

void UIDragArea::OnCreated() {
    DragAreaBase::OnCreated();
    if (!RectTransform) RectTransform = GetComponent<Engine::RectTransform>();
}

bool UIDragArea::CheckInArea(Ref<DragItemBase> item) {
    const auto uiItem = item.As<UIDragItem>();
    return uiItem && DragDropUtil::CheckInRect(uiItem->RectTransform, RectTransform);
}

void UIDragArea::Describe(TypeBuilder<UIDragArea>& type) {
    type.Base<DragAreaBase>().Field("RectTransform", &UIDragArea::RectTransform);
}

}  // namespace Tavo::DragDrop
