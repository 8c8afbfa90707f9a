#pragma once

#include "engine/base/maths/AnimationCurve.h"

/// Turns drawn velocities and accelerations into curves of position over time.
namespace Tavo::Velora::AnimationCurveUtil {

inline constexpr float SampleStep = 0.01f;

/// Each sums the curve up to its last key, in steps of `SampleStep`, and scales the result to a peak of 1.
AnimationCurve ConvertTv2Tp(const AnimationCurve& tvCurve);
AnimationCurve ConvertTa2Tp(const AnimationCurve& taCurve);

/// Scales the keys' values so that the curve peaks at 1 between the times 0 and 1, unless it never rises above 0.
AnimationCurve& ScaleCurve01(AnimationCurve& tpCurve);

}  // namespace Tavo::Velora::AnimationCurveUtil
