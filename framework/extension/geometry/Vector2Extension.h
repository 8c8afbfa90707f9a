#pragma once

#include "engine/base/maths/VectorGeometry.h"

namespace Tavo::Extension::inline Vector2Extension {

/// To the endless line through the two points. Vector3Extension has a namesake, so name the class when calling it.
inline float Distance2Line(const Vector2& vector, const Vector2& linePoint1, const Vector2& linePoint2) {
    return VectorGeometry::DistanceToLine(Vector3(vector), Vector3(linePoint1), Vector3(linePoint2));
}

/// Turns `origin` about the axis through `point`.
inline Vector3 Rotate(const Vector3& origin, const Vector3& point, const Vector3& axis, float angle) {
    return VectorGeometry::RotateAround(origin, point, Quaternion::AngleAxis(angle, axis));
}

constexpr Vector2 Flip(const Vector2& v) { return -v; }
constexpr Vector2 FlipX(const Vector2& v) { return {-v.X, v.Y}; }
constexpr Vector2 FlipY(const Vector2& v) { return {v.X, -v.Y}; }

inline Vector2 Clamp(const Vector2& v, const Vector2& min, const Vector2& max) {
    return VectorGeometry::ClampComponents(v, min, max);
}
inline Vector2 Clamp(const Vector2& v, float min, float max) { return Clamp(v, Vector2(min, min), Vector2(max, max)); }
inline Vector2 Clamp01(const Vector2& v) { return Clamp(v, 0.0f, 1.0f); }

inline bool IsNaN(const Vector2& v) { return std::isnan(v.SqrMagnitude()); }

}  // namespace Tavo::Extension::inline Vector2Extension
