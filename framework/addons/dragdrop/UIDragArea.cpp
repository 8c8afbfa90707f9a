/*
 * Decides whether an item is in the area by the same centre test that the interface slots use.
 */
#include "framework/addons/dragdrop/UIDragArea.h"

#include "engine/ui/RectTransform.h"
#include "framework/addons/dragdrop/UIDragItem.h"

namespace Tavo::DragDrop {

void UIDragArea::OnCreated() {
    DragAreaBase::OnCreated();
    // A rectangle set beforehand is kept, so another object's can bound the area.
    if (!RectTransform) RectTransform = GetComponent<Engine::RectTransform>();
}

bool UIDragArea::CheckInArea(Ref<DragItemBase> item) { return UIDragItem::CentreLiesIn(item, RectTransform); }

void UIDragArea::Describe(TypeBuilder<UIDragArea>& type) {
    type.Base<DragAreaBase>().Field("RectTransform", &UIDragArea::RectTransform);
}

}  // namespace Tavo::DragDrop
