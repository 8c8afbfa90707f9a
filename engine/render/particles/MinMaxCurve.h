#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {

enum class ParticleSystemCurveMode { Constant, Curve, TwoCurves, TwoConstants };
TAVO_ENUM(ParticleSystemCurveMode, Constant, Curve, TwoCurves, TwoConstants)

/// A number that may change with time, differ between particles, or both. `Mode` says which fields are read.
struct MinMaxCurve {
    ParticleSystemCurveMode Mode = ParticleSystemCurveMode::Constant;
    float Constant = 0;
    float ConstantMin = 0;
    float ConstantMax = 0;
    AnimationCurve Curve;
    AnimationCurve CurveMin;
    AnimationCurve CurveMax;
    float CurveMultiplier = 1;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : Constant(constant) {}
    MinMaxCurve(float min, float max);
    explicit MinMaxCurve(AnimationCurve curve, float multiplier = 1);
    MinMaxCurve(AnimationCurve min, AnimationCurve max, float multiplier = 1);

    /// `pick`, from 0 to 1, chooses between the two constants or the two curves.
    float Evaluate(float time, float pick = 1) const;

    bool operator==(const MinMaxCurve&) const = default;
    static void Describe(TypeBuilder<MinMaxCurve>& type);
};

}  // namespace Tavo::inline Engine
