/*
 * Describes DropSlot2D to the type system, adding no fields to DropSlotBase's.
 */
#include "framework/addons/dragdrop/DropSlot2D.h"

namespace Tavo::DragDrop {

void DropSlot2D::Describe(TypeBuilder<DropSlot2D>& type) { type.Base<DropSlotBase>(); }

}  // namespace Tavo::DragDrop
