/*
 * Passes an effect's changes on to the graphic of its object, if there is one.
 */
#include "engine/ui/graphics/MeshEffect.h"

namespace Tavo::inline Engine {

void MeshEffect::SetVerticesDirty() {
    if (const auto graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void MeshEffect::Describe(TypeBuilder<MeshEffect>& type) { type.Base<UIComponent>(); }

}  // namespace Tavo::inline Engine
