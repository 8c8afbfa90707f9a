/*
 * Defines tweeners for the colour and alpha of graphics and images, the alpha of canvas groups and
 * the fill amount of images. Colour and alpha share GraphicColorAccess, so they end in the same
 * getter and setter.
 */
#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/ui/GraphicColorAccess.h"

namespace Tavo::Velora {

struct TweenCanvasGroupAlpha : UnitRange<BoundTweener<CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>> {};
// There is no separate alpha setter behind this, so running it beside a colour tweener on one
// graphic makes both write the same colour.
struct TweenGraphicAlpha : UnitRange<AccessTweener<AlphaAccess<GraphicColorAccess<Graphic>>>> {};
struct TweenGraphicColor : AccessTweener<GraphicColorAccess<Graphic>> {};
struct TweenImageAlpha : AccessTweener<AlphaAccess<GraphicColorAccess<Image>>> {};
struct TweenImageColor : AccessTweener<GraphicColorAccess<Image>> {};
struct TweenImageFillAmount : UnitRange<BoundTweener<Image, &Image::FillAmount, &Image::SetFillAmount>> {};

TAVO_TWEEN_FACTORY(TweenCanvasGroupAlpha, Alpha, CanvasGroupExtension, TweenAlpha)
TAVO_TWEEN_FACTORY(TweenGraphicAlpha, Alpha, GraphicExtension, TweenAlpha)
TAVO_COLOR_TWEEN_FACTORY(TweenGraphicColor, Color, GraphicExtension, TweenColor)
TAVO_TWEEN_FACTORY(TweenImageAlpha, Alpha, ImageExtension, TweenAlpha)
TAVO_COLOR_TWEEN_FACTORY(TweenImageColor, Color, ImageExtension, TweenColor)
TAVO_TWEEN_FACTORY(TweenImageFillAmount, FillAmount, ImageExtension, TweenFillAmount)

}  // namespace Tavo::Velora
