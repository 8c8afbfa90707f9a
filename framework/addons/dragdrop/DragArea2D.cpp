/*
 * Describes the two-dimensional area, with no fields beyond its base's.
 */
#include "framework/addons/dragdrop/DragArea2D.h"

namespace Tavo::DragDrop {

void DragArea2D::Describe(TypeBuilder<DragArea2D>& type) { type.Base<DragAreaBase>(); }

}  // namespace Tavo::DragDrop
