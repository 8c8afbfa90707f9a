/*
 * Pairs the colour getter and setter of Graphic for a chosen graphic type.
 */
#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "framework/tween/catalogue/kinds/Access.h"

namespace Tavo::Velora {

template <class TGraphic>
using GraphicColorAccess = MemberAccess<TGraphic, &Graphic::Color, &Graphic::SetColor>;

}  // namespace Tavo::Velora
