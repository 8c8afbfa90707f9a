/*
 * Registers the mask's one setting on top of those of UIComponent.
 */
#include "engine/ui/canvas/Mask.h"

namespace Tavo::inline Engine {

void Mask::Describe(TypeBuilder<Mask>& type) { type.Base<UIComponent>().Field("ShowGraphic", &Mask::ShowGraphic); }

}  // namespace Tavo::inline Engine
