#pragma once

#include "engine/base/maths/Color.h"
#include "framework/addons/drawing/ColorBlendMode.h"

/// The layer blend modes. They treat alpha like the other channels and clamp nothing, so those that divide can give
/// infinities and not-a-number.
namespace Tavo::Render::Draw::ColorBlendUtil {

/// The mode `Color` hides the type's name in here.
using Rgba = Engine::Color;

/// `None`, and any value that is no mode, give the source.
Rgba Blend(const Rgba& source, const Rgba& destination, ColorBlendMode mode);

/// 0 when `a` is below `b`, and otherwise 1.
constexpr float Step(float a, float b) { return a < b ? 0 : 1; }

Rgba Normal(const Rgba& source, const Rgba& destination);
/// One colour or the other, by the engine's random source.
Rgba Dissolve(const Rgba& source, const Rgba& destination);
Rgba Darken(const Rgba& source, const Rgba& destination);
Rgba Multiply(const Rgba& source, const Rgba& destination);
Rgba ColorBurn(const Rgba& source, const Rgba& destination);
Rgba LinearBurn(const Rgba& source, const Rgba& destination);
Rgba DarkerColor(const Rgba& source, const Rgba& destination);
Rgba Lighten(const Rgba& source, const Rgba& destination);
Rgba Screen(const Rgba& source, const Rgba& destination);
Rgba ColorDodge(const Rgba& source, const Rgba& destination);
Rgba LinearDodge(const Rgba& source, const Rgba& destination);
Rgba LighterColor(const Rgba& source, const Rgba& destination);
Rgba Overlay(const Rgba& source, const Rgba& destination);
Rgba SoftLight(const Rgba& source, const Rgba& destination);
Rgba HardLight(const Rgba& source, const Rgba& destination);
Rgba VividLight(const Rgba& source, const Rgba& destination);
Rgba LinearLight(const Rgba& source, const Rgba& destination);
Rgba PinLight(const Rgba& source, const Rgba& destination);
Rgba HardMix(const Rgba& source, const Rgba& destination);
Rgba Difference(const Rgba& source, const Rgba& destination);
Rgba Exclusion(const Rgba& source, const Rgba& destination);
Rgba Subtract(const Rgba& source, const Rgba& destination);
Rgba Divide(const Rgba& source, const Rgba& destination);

/// These take the named part of the source and the rest from the destination. The result is opaque.
Rgba Hue(const Rgba& source, const Rgba& destination);
Rgba Saturation(const Rgba& source, const Rgba& destination);
Rgba Color(const Rgba& source, const Rgba& destination);
Rgba Luminosity(const Rgba& source, const Rgba& destination);

}  // namespace Tavo::Render::Draw::ColorBlendUtil
