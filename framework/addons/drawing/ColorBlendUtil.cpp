/*
 * Blends two colours, either by a mode looked up in `Blend` or by calling a mode's function
 * directly. The channel modes run one small formula through `PerChannel`, where `s` is the source
 * and `d` the destination. `DarkerColor`, `LighterColor` and `Dissolve` return one of the two
 * colours whole, `Normal` mixes by the source's alpha, and the last four join HSV parts with
 * `FromHsvOf`. No state is kept here; only `Dissolve` depends on something outside, the random
 * source.
 */
#include "framework/addons/drawing/ColorBlendUtil.h"

#include <iterator>

#include "engine/base/maths/VectorGeometry.h"
#include "engine/base/random/Random.h"
#include "framework/extension/colour/ColorExtension.h"

namespace Tavo::Render::Draw::ColorBlendUtil {
namespace {

// The formula is a plain function pointer, so the lambdas passed in cannot capture anything.
Rgba PerChannel(const Rgba& source, const Rgba& destination, float (*formula)(float s, float d)) {
    return VectorGeometry::PerComponent(formula, source, destination);
}

/// Weighs the two terms as a shader would, so one that is not finite spoils the result even when it is not chosen.
float ByHalf(float selector, float fromHalfUp, float belowHalf) {
    // A selector of exactly 0.5 counts as the upper half.
    const float upper = Step(selector, 0.5f);
    // The term not chosen is multiplied by 0, and 0 times an infinity is not-a-number.
    return upper * fromHalfUp + (1 - upper) * belowHalf;
}

// Alpha is left out, and the channels count equally, with no weighting for perceived brightness.
float RgbSum(const Rgba& color) { return color.R + color.G + color.B; }

Rgba FromHsvOf(const Rgba& hue, const Rgba& saturation, const Rgba& value) {
    return Rgba::HSVToRGB(Extension::GetH(hue), Extension::GetS(saturation), Extension::GetV(value));
}

}  // namespace

Rgba Blend(const Rgba& source, const Rgba& destination, ColorBlendMode mode) {
    // The position in the table is the mode's number, so the order must match `ColorBlendMode`
    // from `Normal` at 0 to `Luminosity` at 26. A new mode needs its entry at its own number.
    static constexpr decltype(&Normal) ByMode[] = {
        Normal,     Dissolve,    Darken,       Multiply, ColorBurn, LinearBurn, DarkerColor, Lighten,     Screen,
        ColorDodge, LinearDodge, LighterColor, Overlay,  SoftLight, HardLight,  VividLight,  LinearLight, PinLight,
        HardMix,    Difference,  Exclusion,    Subtract, Divide,    Hue,        Saturation,  Color,       Luminosity};
    // `None` is -1 and becomes the largest `size_t`, so the one bound check below catches negative
    // values as well.
    const auto index = static_cast<std::size_t>(mode);
    return index < std::size(ByMode) ? ByMode[index](source, destination) : source;
}

// Alpha is mixed by the same weights: a source alpha of 0.5 over an opaque destination gives 0.5 *
// 0.5 + 1 * 0.5 = 0.75.
Rgba Normal(const Rgba& source, const Rgba& destination) { return source * source.A + destination * (1 - source.A); }

// One draw decides for the whole colour, so channels of the two never mix; alpha has no say in it.
Rgba Dissolve(const Rgba& source, const Rgba& destination) { return Random::Value() > 0.5f ? source : destination; }

Rgba Darken(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination, [](float s, float d) { return s < d ? s : d; });
}

Rgba Multiply(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination, [](float s, float d) { return s * d; });
}

Rgba ColorBurn(const Rgba& source, const Rgba& destination) {
    // With s 0.8 and d 0.5 this gives 0.8 - 0.2 * 0.5 / 0.5 = 0.6. A d of 1 gives s back, and a d
    // of 0 divides by zero.
    return PerChannel(source, destination, [](float s, float d) { return s - (1 - s) * (1 - d) / d; });
}

Rgba LinearBurn(const Rgba& source, const Rgba& destination) {
    // Falls below zero for dark pairs: 0.25 and 0.5 give -0.25.
    return PerChannel(source, destination, [](float s, float d) { return s + d - 1; });
}

Rgba DarkerColor(const Rgba& source, const Rgba& destination) {
    // Equal sums give the destination, as in `LighterColor`.
    return RgbSum(source) < RgbSum(destination) ? source : destination;
}

Rgba Lighten(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination, [](float s, float d) { return s > d ? s : d; });
}

Rgba Screen(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination, [](float s, float d) { return 1 - (1 - s) * (1 - d); });
}

Rgba ColorDodge(const Rgba& source, const Rgba& destination) {
    // Equals s / (1 - d) while d is not 1: 0.25 and 0.5 give 0.5. A d of 1 divides by zero.
    return PerChannel(source, destination, [](float s, float d) { return s + s * d / (1 - d); });
}

Rgba LinearDodge(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination, [](float s, float d) { return s + d; });
}

Rgba LighterColor(const Rgba& source, const Rgba& destination) {
    return RgbSum(source) > RgbSum(destination) ? source : destination;
}

Rgba Overlay(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination,
                      [](float s, float d) { return ByHalf(s, 2 * s * d, 1 - 2 * (1 - s) * (1 - d)); });
}

Rgba SoftLight(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination, [](float s, float d) {
        // The root is taken whichever half is chosen, so a negative source channel gives
        // not-a-number.
        return ByHalf(d, 2 * s * d + s * s * (1 - 2 * d), 2 * s * (1 - d) + std::sqrt(s) * (2 * d - 1));
    });
}

Rgba HardLight(const Rgba& source, const Rgba& destination) {
    // The two terms of `Overlay`, but selected by the destination, so it equals `Overlay` with its
    // arguments swapped.
    return PerChannel(source, destination,
                      [](float s, float d) { return ByHalf(d, 2 * s * d, 1 - 2 * (1 - s) * (1 - d)); });
}

Rgba VividLight(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination, [](float s, float d) {
        return ByHalf(d, s - (1 - s) * (1 - 2 * d) / (2 * d), s * s * (2 * d - 1) / (2 * (1 - d)));
    });
}

Rgba LinearLight(const Rgba& source, const Rgba& destination) {
    // `LinearBurn` with the destination doubled; inputs in 0..1 give results from -1 to 2.
    return PerChannel(source, destination, [](float s, float d) { return s + 2 * d - 1; });
}

Rgba PinLight(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination,
                      [](float s, float d) { return ByHalf(d, std::min(2 * d, s), std::max(2 * d - 1, s)); });
}

Rgba HardMix(const Rgba& source, const Rgba& destination) {
    // Each channel ends as 0 or 1: 0.5 and 0.5 reach the threshold and give 1, 0.25 and 0.5 give
    // 0.
    return PerChannel(source, destination, [](float s, float d) { return Step(s + d, 1); });
}

Rgba Difference(const Rgba& source, const Rgba& destination) {
    // Alpha is subtracted too, so two opaque colours give an alpha of 0; `Exclusion` and
    // `Subtract` do the same.
    return PerChannel(source, destination, [](float s, float d) { return std::abs(s - d); });
}

Rgba Exclusion(const Rgba& source, const Rgba& destination) {
    // A source of 0 leaves the destination, and a source of 1 inverts it: 0.25 becomes 0.75.
    return PerChannel(source, destination, [](float s, float d) { return s + d - 2 * s * d; });
}

Rgba Subtract(const Rgba& source, const Rgba& destination) {
    return PerChannel(source, destination, [](float s, float d) { return s - d; });
}

Rgba Divide(const Rgba& source, const Rgba& destination) {
    // Equal channels give 1 unless they are 0, so two opaque colours stay opaque.
    return PerChannel(source, destination, [](float s, float d) { return s / d; });
}

// The arguments name where hue, saturation and value come from, in that order, here and in the
// three modes below.
Rgba Hue(const Rgba& source, const Rgba& destination) { return FromHsvOf(source, destination, destination); }

Rgba Saturation(const Rgba& source, const Rgba& destination) { return FromHsvOf(destination, source, destination); }

Rgba Color(const Rgba& source, const Rgba& destination) { return FromHsvOf(source, source, destination); }

Rgba Luminosity(const Rgba& source, const Rgba& destination) { return FromHsvOf(destination, destination, source); }

}  // namespace Tavo::Render::Draw::ColorBlendUtil
