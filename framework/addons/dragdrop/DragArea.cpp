/*
 * Describes the scene area for reflection, adding nothing to its base.
 */
#include "framework/addons/dragdrop/DragArea.h"

namespace Tavo::DragDrop {

void DragArea::Describe(TypeBuilder<DragArea>& type) { type.Base<DragAreaBase>(); }

}  // namespace Tavo::DragDrop
