#pragma once

#include "framework/tween/core/util/ValueParts.h"

/// Blends of floats and of vectors of floats.
namespace Tavo::Velora::LerpUtil {

template <class T>
T LerpUnclamped(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}

template <class T>
T Lerp(const T& from, const T& to, float factor) {
    return LerpUnclamped(from, to, Mathf::Clamp01(factor));
}

/// Degrees, the short way round. The result is not wrapped: from 350 to 10 ends at 370.
template <class T>
T LerpAngleUnclamped(const T& from, const T& to, float factor) {
    return CombineParts(from, to, [factor](float a, float b) { return a + Mathf::DeltaAngle(a, b) * factor; });
}

template <class T>
T LerpAngle(const T& from, const T& to, float factor) {
    return LerpAngleUnclamped(from, to, Mathf::Clamp01(factor));
}

/// The hue is blended as a plain number, not around the circle.
Engine::Color LerpColorHsvUnclamped(const Engine::Color& from, const Engine::Color& to, float factor);

}  // namespace Tavo::Velora::LerpUtil
