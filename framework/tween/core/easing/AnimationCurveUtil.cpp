/*
 * Sums a drawn velocity once, or a drawn acceleration twice, into positions and scales those to a
 * peak of 1.
 */
#include "framework/tween/core/easing/AnimationCurveUtil.h"

namespace Tavo::Velora::AnimationCurveUtil {
namespace {

AnimationCurve Integrate(const AnimationCurve& drawn, bool isAcceleration) {
    AnimationCurve positions;
    const float end = drawn.Keys.IsEmpty() ? 0 : drawn.Keys.Back().Time;
    float velocity = 0;
    float position = 0;
    for (float time = 0; time < end; time += SampleStep) {
        const float value = drawn.Evaluate(time);
        // A drawn velocity is used as it stands, while an acceleration adds to the running one. A
        // constant velocity of 2 gives positions 0.02, 0.04 and so on before scaling.
        velocity = isAcceleration ? velocity + value * SampleStep : value;
        position += velocity * SampleStep;
        positions.Keys.Add({time, position});
    }
    return ScaleCurve01(positions);
}

}  // namespace

AnimationCurve ConvertTv2Tp(const AnimationCurve& tvCurve) { return Integrate(tvCurve, false); }

AnimationCurve ConvertTa2Tp(const AnimationCurve& taCurve) { return Integrate(taCurve, true); }

AnimationCurve& ScaleCurve01(AnimationCurve& tpCurve) {
    float peak = 0;
    for (float time = 0; time <= 1; time += SampleStep) peak = std::max(peak, tpCurve.Evaluate(time));
    // Also keeps a flat curve, whose peak is 0, from being divided by it.
    if (peak > 1e-6f)
        for (Keyframe& key : tpCurve.Keys) key.Value *= 1 / peak;
    return tpCurve;
}

}  // namespace Tavo::Velora::AnimationCurveUtil
