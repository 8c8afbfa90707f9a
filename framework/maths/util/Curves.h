#pragma once

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector3.h"

namespace Tavo::Maths::inline MathUtil {

Vector3 GetBezierPoint(const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
Vector3 GetBezierPoint(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4, float t);
/// `count` + 1 points along the curve of three or four control points; none for any other number.
List<Vector3> GetBezierPoints(const List<Vector3>& points, int count);

/// The uniform segment from `p2` at 0 to `p3` at 1.
Vector3 CatmullRom(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4, float t);

/// A path of at least two points, with one more control point at each end. A path that ends where it began is a loop.
List<Vector3> GetPathControlPointGenerator(const List<Vector3>& path);
/// The point at `t`, from 0 to 1, of the curve over such control points.
Vector3 GetPathInterpValue(const List<Vector3>& points, float t);
/// The curve through the way points, with a point for about every four units; the first way point is left out.
List<Vector3> GetCurvePathPoints(const List<Vector3>& wayPoints);

}  // namespace Tavo::Maths::inline MathUtil
