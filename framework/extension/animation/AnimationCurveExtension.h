#pragma once

#include "engine/base/maths/AnimationCurve.h"

namespace Tavo::Extension::inline AnimationCurveExtension {

/// Whether it repeats after its last key.
inline bool IsLooping(const AnimationCurve& curve) {
    return curve.PostWrapMode == WrapMode::Loop || curve.PostWrapMode == WrapMode::PingPong;
}

// Of the keys, not of what lies between them. With no keys, the lowest and the highest float.
float GetMaxValue(const AnimationCurve& curve);
float GetMinValue(const AnimationCurve& curve);

/// Mirrors it about the time 0.5.
void Reverse(AnimationCurve& curve);

}  // namespace Tavo::Extension::inline AnimationCurveExtension
