#pragma once

#include "engine/base/maths/Quaternion.h"

namespace Tavo::inline Engine::VectorGeometry {

/// To the endless line through `a` and `b`; to `a` when they are the same point.
float DistanceToLine(const Vector3& point, const Vector3& a, const Vector3& b);

/// To the segment from `a` to `b`. A point within `tolerance` of an end is on it.
float DistanceToSegment(const Vector2& point, const Vector2& a, const Vector2& b, float tolerance = 1e-6f);

constexpr Vector3 RotateAround(const Vector3& point, const Vector3& pivot, const Quaternion& rotation) {
    return pivot + rotation * (point - pivot);
}

/// A vector or colour made by applying `function` to the components of the given ones, position by position.
template <class V>
V PerComponent(auto function, const V& first, const auto&... others) {
    V result;
    for (int i = 0; i < static_cast<int>(sizeof(V) / sizeof(float)); ++i) result[i] = function(first[i], others[i]...);
    return result;
}

/// Tests `min` first, so reversed bounds are allowed.
template <class V>
V ClampComponents(const V& value, const V& min, const V& max) {
    return PerComponent([](float part, float low, float high) { return Mathf::Clamp(part, low, high); }, value, min,
                        max);
}

}  // namespace Tavo::inline Engine::VectorGeometry
