#include "framework/extension/rendering/MinMaxCurveExtension.h"

#include "framework/extension/animation/AnimationCurveExtension.h"

namespace Tavo::Extension::inline MinMaxCurveExtension {

float GetMaxValue(const MinMaxCurve& curve) {
    using AnimationCurveExtension::GetMaxValue;
    using enum ParticleSystemCurveMode;
    switch (curve.Mode) {
        case Constant: return curve.Constant;
        case Curve: return GetMaxValue(curve.Curve);
        case TwoCurves: return std::max(GetMaxValue(curve.CurveMin), GetMaxValue(curve.CurveMax));
        case TwoConstants: return curve.ConstantMax;
    }
    return -1;
}

float GetMinValue(const MinMaxCurve& curve) {
    using AnimationCurveExtension::GetMinValue;
    using enum ParticleSystemCurveMode;
    switch (curve.Mode) {
        case Constant: return curve.Constant;
        case Curve: return GetMinValue(curve.Curve);
        case TwoCurves: return std::min(GetMinValue(curve.CurveMin), GetMinValue(curve.CurveMax));
        case TwoConstants: return curve.ConstantMin;
    }
    return -1;
}

}  // namespace Tavo::Extension::inline MinMaxCurveExtension
