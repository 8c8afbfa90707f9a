/*
 * Registers the tweeners for graphics, canvas groups and images in the "UI" group. Four entries
 * carry numbers of their own, from -100 to -97, while the alpha and colour of an image pass none.
 */
#include "framework/tween/catalogue/ui/GraphicTweeners.h"

#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

void RegisterGraphicTweeners() {
    // clang-format off
    RegisterTweeners("UI", {
        {TypeOf<TweenGraphicColor>(), "Color", -100, "Graphic"},
        {TypeOf<TweenGraphicAlpha>(), "Alpha", -99, "Graphic"},
        {TypeOf<TweenCanvasGroupAlpha>(), "Alpha", -98},
        {TypeOf<TweenImageFillAmount>(), "Fill Amount", -97},
        {TypeOf<TweenImageAlpha>(), "Alpha"},
        {TypeOf<TweenImageColor>(), "Color"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
