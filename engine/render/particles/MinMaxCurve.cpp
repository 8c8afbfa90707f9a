/*
 * Turns a particle setting into one number. The constructors here pair a mode with the fields that
 * mode reads, and Evaluate switches on the mode, so the fields of other modes keep their defaults
 * and have no effect.
 */
#include "engine/render/particles/MinMaxCurve.h"

#include "engine/base/maths/Mathf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

MinMaxCurve::MinMaxCurve(float min, float max)
    : Mode(ParticleSystemCurveMode::TwoConstants), ConstantMin(min), ConstantMax(max) {}

MinMaxCurve::MinMaxCurve(AnimationCurve curve, float multiplier)
    : Mode(ParticleSystemCurveMode::Curve), Curve(std::move(curve)), CurveMultiplier(multiplier) {}

MinMaxCurve::MinMaxCurve(AnimationCurve min, AnimationCurve max, float multiplier)
    : Mode(ParticleSystemCurveMode::TwoCurves),
      CurveMin(std::move(min)),
      CurveMax(std::move(max)),
      CurveMultiplier(multiplier) {}

float MinMaxCurve::Evaluate(float time, float pick) const {
    switch (Mode) {
        case ParticleSystemCurveMode::Curve: return Curve.Evaluate(time) * CurveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            return Mathf::Lerp(CurveMin.Evaluate(time), CurveMax.Evaluate(time), pick) * CurveMultiplier;
        // CurveMultiplier plays no part for constants. With constants of 2 and 6, a pick of 0.25
        // gives 3, and the default pick of 1 gives ConstantMax.
        case ParticleSystemCurveMode::TwoConstants: return Mathf::Lerp(ConstantMin, ConstantMax, pick);
        default: return Constant;
    }
}

// The names are literals, so renaming a member does not rename its entry.
void MinMaxCurve::Describe(TypeBuilder<MinMaxCurve>& type) {
    type.Field("Mode", &MinMaxCurve::Mode)
        .Field("Constant", &MinMaxCurve::Constant)
        .Field("ConstantMin", &MinMaxCurve::ConstantMin)
        .Field("ConstantMax", &MinMaxCurve::ConstantMax)
        .Field("Curve", &MinMaxCurve::Curve)
        .Field("CurveMin", &MinMaxCurve::CurveMin)
        .Field("CurveMax", &MinMaxCurve::CurveMax)
        .Field("CurveMultiplier", &MinMaxCurve::CurveMultiplier);
}

}  // namespace Tavo::inline Engine
