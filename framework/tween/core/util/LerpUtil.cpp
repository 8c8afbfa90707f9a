/*
 * Blends two colours by way of hue, saturation and value; alpha has no place among those three, so
 * it is blended separately.
 */
#include "framework/tween/core/util/LerpUtil.h"

namespace Tavo::Velora::LerpUtil {

Engine::Color LerpColorHsvUnclamped(const Engine::Color& from, const Engine::Color& to, float factor) {
    const auto hsvOf = [](const Engine::Color& color) {
        Vector3 hsv;
        Engine::Color::RGBToHSV(color, hsv.X, hsv.Y, hsv.Z);
        return hsv;
    };
    const Vector3 hsv = LerpUnclamped(hsvOf(from), hsvOf(to), factor);
    return Engine::Color::HSVToRGB(hsv.X, hsv.Y, hsv.Z).WithAlpha(LerpUnclamped(from.A, to.A, factor));
}

}  // namespace Tavo::Velora::LerpUtil
