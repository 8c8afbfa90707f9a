/*
 * Works on three-float vectors by value: distances, clamping, mirroring, dropping an axis and
 * turning about a pivot. Nothing here keeps state or changes its arguments, so results can be
 * nested freely. Scalar limits and Euler angles are first converted, then handed to the overload
 * that calls VectorGeometry.
 */
#pragma once

#include "engine/base/maths/VectorGeometry.h"

namespace Tavo::Extension::inline Vector3Extension {

inline float Distance2Point(const Vector3& vector, const Vector3& point) { return Vector3::Distance(vector, point); }

/// To the segment between the two points. Vector2Extension has a namesake, so name the class when calling it.
inline float Distance2Line(const Vector2& vector, const Vector2& linePoint1, const Vector2& linePoint2) {
    return VectorGeometry::DistanceToSegment(vector, linePoint1, linePoint2);
}

inline Vector3 Clamp(const Vector3& v, const Vector3& min, const Vector3& max) {
    return VectorGeometry::ClampComponents(v, min, max);
}
inline Vector3 Clamp(const Vector3& v, float min, float max) {
    return Clamp(v, Vector3(min, min, min), Vector3(max, max, max));
}
inline Vector3 Clamp01(const Vector3& v) { return Clamp(v, 0.0f, 1.0f); }

constexpr Vector3 Flip(const Vector3& v) { return -v; }
constexpr Vector3 FlipX(const Vector3& v) { return {-v.X, v.Y, v.Z}; }
constexpr Vector3 FlipY(const Vector3& v) { return {v.X, -v.Y, v.Z}; }
constexpr Vector3 FlipZ(const Vector3& v) { return {v.X, v.Y, -v.Z}; }

constexpr Vector2 GetXy(const Vector3& v) { return {v.X, v.Y}; }
constexpr Vector2 GetYz(const Vector3& v) { return {v.Y, v.Z}; }
// Z lands in the Y of the result: (1, 2, 3) gives (1, 3).
constexpr Vector2 GetXz(const Vector3& v) { return {v.X, v.Z}; }

constexpr Vector3 RotateAroundPivot(const Vector3& point, const Vector3& pivot, const Quaternion& rotation) {
    return VectorGeometry::RotateAround(point, pivot, rotation);
}
inline Vector3 RotateAroundPivot(const Vector3& point, const Vector3& pivot, const Vector3& eulerAngles) {
    return RotateAroundPivot(point, pivot, Quaternion::Euler(eulerAngles));
}

// One NaN component makes the whole sum NaN, so a single test covers all three. Infinite
// components square to infinity and are not reported.
inline bool IsNaN(const Vector3& v) { return std::isnan(v.SqrMagnitude()); }

}  // namespace Tavo::Extension::inline Vector3Extension
