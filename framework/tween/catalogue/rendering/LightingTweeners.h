/*
 * Tweens scene-wide colors and the properties of a single light. The scene colors have no target
 * and go to the current render settings, while the light tweeners act on the Light they are given.
 */
#pragma once

#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/RenderSettings.h"
#include "framework/tween/catalogue/kinds/Targetless.h"

namespace Tavo::Velora {

// The setting is a template argument, so one body serves both the ambient and the fog color.
// `Current()` is asked at every read and write, and no reference to the settings is kept between
// samples.
template <Engine::Color RenderSettings::*Setting>
struct SceneColorTweener : Targetless<TweenValueColor<Object>> {
    Engine::Color Value() override { return RenderSettings::Current().*Setting; }
    void SetValue(const Engine::Color& value) override { RenderSettings::Current().*Setting = value; }
};

struct TweenAmbientLightColor : SceneColorTweener<&RenderSettings::AmbientLight> {};
struct TweenFogColor : SceneColorTweener<&RenderSettings::FogColor> {};
struct TweenLightColor : BoundTweener<Light, &Light::Color> {};
struct TweenLightIntensity : BoundTweener<Light, &Light::Intensity> {};
struct TweenLightRange : BoundTweener<Light, &Light::Range> {};
struct TweenLightSpotAngle : BoundTweener<Light, &Light::SpotAngle> {};

TAVO_TARGETLESS_COLOR_FACTORY(TweenAmbientLightColor, AmbientLightColor)
TAVO_TARGETLESS_COLOR_FACTORY(TweenFogColor, FogColor)
TAVO_COLOR_TWEEN_FACTORY(TweenLightColor, Color, LightExtension, TweenColor)
TAVO_TWEEN_FACTORY(TweenLightIntensity, Intensity, LightExtension, TweenIntensity)
TAVO_TWEEN_FACTORY(TweenLightRange, Range, LightExtension, TweenRange)
TAVO_TWEEN_FACTORY(TweenLightSpotAngle, SpotAngle, LightExtension, TweenSpotAngle)

}  // namespace Tavo::Velora
