#pragma once

#include "engine/base/maths/VectorGeometry.h"
#include "framework/maths/util/Vectors.h"

namespace Tavo::Maths::inline MathUtil {

/// Eases in and out.
float Hermite(float start, float end, float t);
/// Eases out.
float Sinerp(float start, float end, float t);
/// Eases in.
float Coserp(float start, float end, float t);
/// Overshoots and settles.
float Berp(float start, float end, float t);
/// Between two angles, the short way round; `t` is not clamped.
float Clerp(float start, float end, float t);
/// From 0 at `min` to 1 at `max`.
float SmoothStep(float value, float min, float max);
/// A ball that bounces to rest as `x` goes from 0 to 1.
float Bounce(float x);

template <FloatVector V>
V EasePerComponent(float (*ease)(float, float, float), const V& start, const V& end, float t) {
    return VectorGeometry::PerComponent([=](float from, float to) { return ease(from, to, t); }, start, end);
}

template <FloatVector V>
V Hermite(const V& start, const V& end, float t) {
    return EasePerComponent(Hermite, start, end, t);
}

template <FloatVector V>
V Sinerp(const V& start, const V& end, float t) {
    return EasePerComponent(Sinerp, start, end, t);
}

template <FloatVector V>
V Coserp(const V& start, const V& end, float t) {
    return EasePerComponent(Coserp, start, end, t);
}

template <FloatVector V>
V Berp(const V& start, const V& end, float t) {
    return EasePerComponent(Berp, start, end, t);
}

template <FloatVector V>
V Clerp(const V& start, const V& end, float t) {
    return EasePerComponent(Clerp, start, end, t);
}

template <FloatVector V>
V SmoothStep(const V& value, float min, float max) {
    return VectorGeometry::PerComponent([=](float part) { return SmoothStep(part, min, max); }, value);
}

template <FloatVector V>
V Bounce(const V& x) {
    return VectorGeometry::PerComponent([](float part) { return Bounce(part); }, x);
}

}  // namespace Tavo::Maths::inline MathUtil
