/*
 * Describes DragItem2D to the type system, adding no fields to DragItemBase's.
 */
#include "framework/addons/dragdrop/DragItem2D.h"

namespace Tavo::DragDrop {

void DragItem2D::Describe(TypeBuilder<DragItem2D>& type) { type.Base<DragItemBase>(); }

}  // namespace Tavo::DragDrop
