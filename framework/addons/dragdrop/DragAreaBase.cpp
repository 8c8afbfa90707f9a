/*
 * Describes the area base, whose `GroupKey` comes from `DragDropBase`.
 */
#include "framework/addons/dragdrop/DragAreaBase.h"

namespace Tavo::DragDrop {

void DragAreaBase::Describe(TypeBuilder<DragAreaBase>& type) { type.Base<DragDropBase>(); }

}  // namespace Tavo::DragDrop
