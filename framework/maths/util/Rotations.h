#pragma once

#include "engine/base/maths/Quaternion.h"

namespace Tavo::Maths::inline MathUtil {

/// Counter-clockwise.
Vector2 RotateByRadians(const Vector2& v, float radians);
Vector2 RotateByDegrease(const Vector2& v, float angle);

/// Turns `from` by the whole angle the shorter way towards `to`, even past it.
Vector2 RotateTowardRadians(const Vector2& from, const Vector2& to, float radians);
Vector2 RotateToward(const Vector2& from, const Vector2& to, float degrease);
/// Stops at the direction of `to`.
Vector2 RotateTowardRadiansClamped(const Vector2& from, const Vector2& to, float radians);
Vector2 RotateTowardClamped(const Vector2& from, const Vector2& to, float degrease);

/// Turns `origin` about `point`, clockwise.
Vector2 Rotate(const Vector2& origin, const Vector2& point, float angle);
/// Turns `origin` about the axis through `point`.
Vector3 Rotate(const Vector3& origin, const Vector3& point, const Vector3& axis, float angle);

/// Blends the two headings, each in [-180, 180], and the two lengths.
Vector2 SLerp(const Vector2& from, const Vector2& to, float t);

bool IsNaN(const Quaternion& q);
Quaternion Normalize(const Quaternion& q);

/// Opposite vectors give a half turn about `defaultAxis`.
Quaternion FromToRotation(const Vector3& v1, const Vector3& v2, const Vector3& defaultAxis = Vector3::Up());
Quaternion FromToRotation(const Quaternion& start, const Quaternion& end);
/// Looks along `dir` with a model whose own forward and up are the given axes.
Quaternion AltForwardLookRotation(const Vector3& dir, const Vector3& forwardAxis, const Vector3& upAxis);

/// The angle lies in [0, 360]. A rotation too small to have an axis gives +x.
void GetAngleAxis(Quaternion q, Vector3& axis, float& angle);
void GetShortestAngleAxisBetween(const Quaternion& a, const Quaternion& b, Vector3& axis, float& angle);

/// One step towards `to` at so many degrees a second.
Quaternion SLerp(const Quaternion& from, const Quaternion& to, float angularSpeed, float deltaTime);

}  // namespace Tavo::Maths::inline MathUtil
