/*
 * Describes the two-dimensional item, slot and area, each by its base alone, as they add no
 * fields.
 */
#include "framework/addons/dragdrop/DragDrop2D.h"

namespace Tavo::DragDrop {

void DragItem2D::Describe(TypeBuilder<DragItem2D>& type) { type.Base<DragItemBase>(); }
void DropSlot2D::Describe(TypeBuilder<DropSlot2D>& type) { type.Base<DropSlotBase>(); }
void DragArea2D::Describe(TypeBuilder<DragArea2D>& type) { type.Base<DragAreaBase>(); }

}  // namespace Tavo::DragDrop
