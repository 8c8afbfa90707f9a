/*
 * Bends a progress value into an eased one and blends two numbers by it, one component at a time
 * for vectors.
 */
#include "framework/maths/util/Interpolation.h"

#include "framework/maths/util/Constants.h"

namespace Tavo::Maths::inline MathUtil {

float Hermite(float start, float end, float t) { return Mathf::Lerp(start, end, t * t * (3 - 2 * t)); }

float Sinerp(float start, float end, float t) { return Mathf::Lerp(start, end, std::sin(t * Pi * 0.5f)); }

float Coserp(float start, float end, float t) { return Mathf::Lerp(start, end, 1 - std::cos(t * Pi * 0.5f)); }

float Berp(float start, float end, float t) {
    const float u = Mathf::Clamp01(t);
    const float swing = std::sin(u * Pi * (0.2f + 2.5f * u * u * u)) * std::pow(1 - u, 2.2f);
    // The factor passes 1 on the way, hence the unclamped blend; at u = 1 the swing is 0 and the
    // end is met exactly.
    return Mathf::LerpUnclamped(start, end, (swing + u) * (1 + 1.2f * (1 - u)));
}

float Clerp(float start, float end, float t) {
    // From 350 to 10 this is 350 + 20 * t, which ends at 370 and is not folded back.
    if (end - start < -180) return start + (360 - start + end) * t;
    if (end - start > 180) return start - (360 - end + start) * t;
    return Mathf::LerpUnclamped(start, end, t);
}

float SmoothStep(float value, float min, float max) {
    const float u = (Mathf::Clamp(value, min, max) - min) / (max - min);
    return 3 * u * u - 2 * u * u * u;
}

float Bounce(float x) { return std::abs(std::sin(6.28f * (x + 1) * (x + 1)) * (1 - x)); }

}  // namespace Tavo::Maths::inline MathUtil
