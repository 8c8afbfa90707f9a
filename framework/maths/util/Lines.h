#pragma once

#include "engine/base/maths/Vector2Int.h"
#include "engine/base/maths/Vector3Int.h"

namespace Tavo::Maths::inline MathUtil {

/// The foot of the perpendicular on the endless line; `lineStart` when the two ends are the same.
Vector3 ClosestPointOnLine(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
/// Where that foot lies: 0 at the start and 1 at the end.
float ClosestPointOnLineFactor(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
float ClosestPointOnLineFactor(const Vector3Int& lineStart, const Vector3Int& lineEnd, const Vector3Int& point);
float ClosestPointOnLineFactor(const Vector2Int& lineStart, const Vector2Int& lineEnd, const Vector2Int& point);
Vector3 ClosestPointOnSegment(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
/// Seen from above; the result keeps the point's height.
Vector3 ClosestPointOnSegmentXZ(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);

/// The line's vector must have unit length.
Vector3 ProjectPointOnLine(const Vector3& linePoint, const Vector3& lineVector, const Vector3& point);
/// For a point on the line: 0 within the segment, 1 at or before `p1`, 2 beyond `p2`.
int PointOnWhichSideOfLineSegment(const Vector3& p1, const Vector3& p2, const Vector3& point);
Vector3 ProjectPointOnLineSegment(const Vector3& p1, const Vector3& p2, const Vector3& point);

/// To the endless line.
float DistancePointToLine(const Vector3& point, const Vector3& p1, const Vector3& p2);
/// To the segment, unlike the 3D form.
float DistancePointToLine(const Vector2& point, const Vector2& linePoint1, const Vector2& linePoint2);
bool IsPointOnLineSegment(const Vector2& point, const Vector2& p1, const Vector2& p2);

// A line is a point and a vector. Where these give false, the points that they put out are zero.

/// False for parallel lines.
bool ClosestPointsOnLines(const Vector3& p1, const Vector3& v1, const Vector3& p2, const Vector3& v2,
                          Vector3& closestPoint1, Vector3& closestPoint2);
/// False for parallel lines, and for lines that do not lie in one plane.
bool LineIntersection(const Vector3& p1, const Vector3& v1, const Vector3& p2, const Vector3& v2,
                      Vector3& intersection);
/// How far along each line they meet, in lengths of its vector. Parallel lines give true, and lengths that are not
/// finite.
bool LineIntersection(const Vector3& p1, const Vector3& v1, const Vector3& p2, const Vector3& v2, float& len1,
                      float& len2);
/// Of the segments from `p1` to `p2` and from `p3` to `p4`.
bool LineSegmentIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                             Vector2& intersection);

// A plane is a point and a unit normal.

/// The plane's unit normal.
Vector3 PlaneFrom3Points(const Vector3& p1, const Vector3& p2, const Vector3& p3);
/// Negative behind the plane.
float DistancePointToPlane(const Vector3& point, const Vector3& planePoint, const Vector3& planeNormal);
Vector3 ProjectPointOnPlane(const Vector3& planePoint, const Vector3& planeNormal, const Vector3& point);
/// False for planes within about four degrees of parallel; `lineVector` is set even then.
bool PlaneIntersection(const Vector3& planePoint1, const Vector3& planeNormal1, const Vector3& planePoint2,
                       const Vector3& planeNormal2, Vector3& linePoint, Vector3& lineVector);
bool LinePlaneIntersection(const Vector3& linePoint, const Vector3& lineVector, const Vector3& planePoint,
                           const Vector3& planeNormal, Vector3& intersection);

}  // namespace Tavo::Maths::inline MathUtil
