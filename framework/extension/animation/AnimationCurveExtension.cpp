#include "framework/extension/animation/AnimationCurveExtension.h"

#include <limits>

namespace Tavo::Extension::inline AnimationCurveExtension {

float GetMaxValue(const AnimationCurve& curve) {
    if (curve.Keys.IsEmpty()) return std::numeric_limits<float>::lowest();
    return std::ranges::max(curve.Keys, {}, &Keyframe::Value).Value;
}

float GetMinValue(const AnimationCurve& curve) {
    if (curve.Keys.IsEmpty()) return std::numeric_limits<float>::max();
    return std::ranges::min(curve.Keys, {}, &Keyframe::Value).Value;
}

void Reverse(AnimationCurve& curve) {
    std::ranges::reverse(curve.Keys);
    for (Keyframe& key : curve.Keys) key = {1 - key.Time, key.Value, -key.OutTangent, -key.InTangent};
}

}  // namespace Tavo::Extension::inline AnimationCurveExtension
