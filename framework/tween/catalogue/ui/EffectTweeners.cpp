/*
 * Registers the outline and shadow tweeners in the "UI Effect" group, where both effects use the
 * labels "Alpha", "Color" and "Distance", so only the type tells such entries apart.
 */
#include "framework/tween/catalogue/ui/EffectTweeners.h"

#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

void RegisterEffectTweeners() {
    // clang-format off
    RegisterTweeners("UI Effect", {
        {TypeOf<TweenOutlineAlpha>(), "Alpha"},
        {TypeOf<TweenOutlineColor>(), "Color"},
        {TypeOf<TweenOutlineDistance>(), "Distance"},
        {TypeOf<TweenShadowAlpha>(), "Alpha"},
        {TypeOf<TweenShadowColor>(), "Color"},
        {TypeOf<TweenShadowDistance>(), "Distance"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
