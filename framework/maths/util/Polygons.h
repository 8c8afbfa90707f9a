#pragma once

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector3.h"

namespace Tavo::Maths::inline MathUtil {

/// By the even-odd rule; a point on an edge gives `containEdge`.
bool IsPointInPolygon(const Vector2& point, const List<Vector2>& polygonPoints, bool containEdge);
/// By the even-odd rule alone, so a point on an edge may fall either way.
bool IsPointInPolygon2(const Vector2& point, const List<Vector2>& points);
/// Seen from above.
float PolygonArea(const List<Vector3>& polygonPoints);

/// Whether the point lies on or between the line through `a` and `b` and its parallel through `c`.
bool IsPointInIntercept(const Vector2& point, const Vector2& a, const Vector2& b, const Vector2& c);
/// The edges count as inside.
bool IsPointInTriangle(const Vector2& point, const Vector2& a, const Vector2& b, const Vector2& c);
/// Not uniform: the points crowd towards `p3`.
Vector3 GetRandPosInTriangle(const Vector3& p1, const Vector3& p2, const Vector3& p3);

}  // namespace Tavo::Maths::inline MathUtil
