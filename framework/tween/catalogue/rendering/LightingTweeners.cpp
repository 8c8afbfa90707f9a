/*
 * Enters the scene color and light tweeners in the registry. They share the group Renderer with
 * the visual tweeners, so a label such as Color occurs more than once there and only the type
 * tells the entries apart.
 */
#include "framework/tween/catalogue/rendering/LightingTweeners.h"

#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

void RegisterLightingTweeners() {
    // clang-format off
    RegisterTweeners("Renderer", {
        {TypeOf<TweenAmbientLightColor>(), "Ambient Light Color"},
        {TypeOf<TweenFogColor>(), "Fog Color"},
        {TypeOf<TweenLightColor>(), "Color"},
        {TypeOf<TweenLightIntensity>(), "Light Intensity"},
        {TypeOf<TweenLightRange>(), "Range"},
        {TypeOf<TweenLightSpotAngle>(), "Spot Angle"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
