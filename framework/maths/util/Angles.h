#pragma once

#include "framework/maths/util/Vectors.h"

namespace Tavo::Maths::inline MathUtil {

inline float RadiansToDegrees(float radian) { return radian * RadToDeg; }
inline float DegreesToRadians(float angle) { return angle * DegToRad; }

/// 0 to 180; not-a-number when either has no length.
float Angle(const Vector2& a, const Vector2& b);
/// 0 to 180; 0 when either has no length.
float Angle(const Vector3& a, const Vector3& b);
/// The heading, from +y towards +x.
float Angle(const Vector2& forward);
/// From +x towards +y.
float Angle(float x, float y);
float AngleSigned(const Vector3& a, const Vector3& b, const Vector3& normal);
/// In radians, for unit vectors.
float AngleVectorPlane(const Vector3& vector, const Vector3& planeNormal);
/// Positive when the vector lies counter-clockwise of the axis; not-a-number for an axis of no length.
float AngleOff(const Vector2& vector, const Vector2& axis);
/// A unit vector; with `yDominant` the angle counts from +y towards +x.
Vector2 AngleToVector2(float angle, bool useRadians = false, bool yDominant = false);

/// Into [0, 360], where 360 stays 360. A value that is not finite is returned as it is.
float ClampAngle360(float angle);
/// Into [-180, 180).
float NormalizeAngle(float angle);
float NormalizeAngleRadian(float angle);
Vector3 NormalizeEuler(const Vector3& angles);
Vector3 NormalizeEulerRadian(const Vector3& angles);
/// `dep` moved by whole turns into [ind, ind + 360).
float NormalizeAngleToAnother(float dep, float ind);
float NormalizeAngleRadianToAnother(float dep, float ind);
/// The shortest turn from the first angle to the second.
float NearestAngleBetween(float angle1, float angle2);
float NearestAngleRadianBetween(float angle1, float angle2);
/// `dep` moved by whole turns to within half a turn of `ind`.
float ShortenAngleToAnother(float dep, float ind);
float ShortenAngleRadianToAnother(float dep, float ind);

template <FloatVector V>
V MoveTowardsAngle(const V& from, const V& to, float delta) {
    return VectorGeometry::PerComponent([=](float a, float b) { return Mathf::MoveTowardsAngle(a, b, delta); }, from,
                                        to);
}

}  // namespace Tavo::Maths::inline MathUtil
