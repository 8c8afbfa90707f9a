#pragma once

#include "engine/ui/graphics/Graphic.h"

/// Draws graphics without their colours, as for something that is locked.
namespace Tavo::UI::UIGrey {

/// Shared by all grey graphics for the whole run. Without its shader it draws magenta.
const Shared<Material>& GrayMaterial();

void SetGreyMaterial(Ref<Graphic> graphic, bool grey, Shared<Material> originMaterial = nullptr);
bool IsGrey(Ref<Graphic> graphic);

}  // namespace Tavo::UI::UIGrey
