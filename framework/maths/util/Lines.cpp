/*
 * Answers questions about lines, segments and planes: nearest points, distances, sides and
 * crossings. Most of the work is done by dot products that give a position along a line as a
 * multiple of its vector, which is then turned into a point. Crossings of a line or a second plane
 * with a plane share one helper. Several tests compare against the adjustable `FloatPrecision`, so
 * changing it alters what counts as parallel or touching.
 */
#include "framework/maths/util/Lines.h"

#include "framework/maths/util/Vectors.h"

namespace Tavo::Maths::inline MathUtil {
namespace {

constexpr auto Dot = Vector3::Dot;
constexpr auto Cross = Vector3::Cross;

// Solves for the multiple of the line's vector at which the offset from the plane point has no
// part along the normal. The approach is the divisor, so it must clear the threshold first; it
// grows with the length of both vectors, and so does the reach of the test.
bool MeetPlane(const Vector3& linePoint, const Vector3& lineVector, const Vector3& planePoint,
               const Vector3& planeNormal, float leastApproach, Vector3& point) {
    const float approach = Dot(lineVector, planeNormal);
    const bool meet = std::abs(approach) > leastApproach;
    point = meet ? linePoint + lineVector * (Dot(planePoint - linePoint, planeNormal) / approach) : Vector3::Zero();
    return meet;
}

}  // namespace

Vector3 ClosestPointOnLine(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    return ProjectPointOnLine(lineStart, (lineEnd - lineStart).Normalized(), point);
}

float ClosestPointOnLineFactor(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    const Vector3 line = lineEnd - lineStart;
    // The factor is not clamped: on a line from 0 to 10, a point at 15 gives 1.5. Ends closer than
    // about 0.000345 count as one point and give 0, which avoids dividing by almost nothing.
    return line.SqrMagnitude() <= EpsilonSingle ? 0 : Dot(point - lineStart, line) / line.SqrMagnitude();
}

float ClosestPointOnLineFactor(const Vector3Int& lineStart, const Vector3Int& lineEnd, const Vector3Int& point) {
    return ClosestPointOnLineFactor(Vector3(lineStart), Vector3(lineEnd), Vector3(point));
}

float ClosestPointOnLineFactor(const Vector2Int& lineStart, const Vector2Int& lineEnd, const Vector2Int& point) {
    return ClosestPointOnLineFactor(Vector3(Vector2(lineStart)), Vector3(Vector2(lineEnd)), Vector3(Vector2(point)));
}

Vector3 ClosestPointOnSegment(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    return Vector3::Lerp(lineStart, lineEnd, ClosestPointOnLineFactor(lineStart, lineEnd, point));
}

Vector3 ClosestPointOnSegmentXZ(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    // Both ends are lifted to the point's height, so height plays no part in the length or the dot
    // product. When the ends coincide from above, the direction is zero and the start is returned.
    const Vector3 start{lineStart.X, point.Y, lineStart.Z};
    const Vector3 line = Vector3(lineEnd.X, point.Y, lineEnd.Z) - start;
    const float length = line.Magnitude();
    const Vector3 direction = length > Mathf::Epsilon ? line / length : Vector3::Zero();
    return start + direction * Mathf::Clamp(Dot(point - start, direction), 0.0f, length);
}

Vector3 ProjectPointOnLine(const Vector3& linePoint, const Vector3& lineVector, const Vector3& point) {
    // The vector enters twice, once in the dot product and once as the step, so a vector of length
    // 2 would carry the result four times too far.
    return linePoint + lineVector * Dot(point - linePoint, lineVector);
}

int PointOnWhichSideOfLineSegment(const Vector3& p1, const Vector3& p2, const Vector3& point) {
    // This test comes first because the distance test below cannot tell the two directions apart.
    // With `p1` at 0 and `p2` at 10, -1 gives 1, 10 gives 0 and 12 gives 2.
    if (Dot(point - p1, p2 - p1) <= 0) return 1;
    return Vector3::Distance(point, p1) <= Vector3::Distance(p2, p1) ? 0 : 2;
}

Vector3 ProjectPointOnLineSegment(const Vector3& p1, const Vector3& p2, const Vector3& point) {
    const Vector3 foot = ClosestPointOnLine(p1, p2, point);
    // The order matches the side codes 0, 1 and 2. The foot is found first because the side test
    // expects a point on the line.
    const Vector3 bySide[] = {foot, p1, p2};
    return bySide[PointOnWhichSideOfLineSegment(p1, p2, foot)];
}

float DistancePointToLine(const Vector3& point, const Vector3& p1, const Vector3& p2) {
    return VectorGeometry::DistanceToLine(point, p1, p2);
}

float DistancePointToLine(const Vector2& point, const Vector2& linePoint1, const Vector2& linePoint2) {
    return VectorGeometry::DistanceToSegment(point, linePoint1, linePoint2, FloatPrecision);
}

bool IsPointOnLineSegment(const Vector2& point, const Vector2& p1, const Vector2& p2) {
    const auto distance = [](const Vector2& a, const Vector2& b) {
        return std::hypot(double{a.X} - b.X, double{a.Y} - b.Y);
    };
    // The two distances add up to the segment's length only on the segment itself. The tolerance
    // applies to that sum, not to the sideways offset: 0.0005 beside the middle of a segment 2
    // long adds about 2.5e-7 and still passes at the default precision.
    return std::abs(distance(point, p1) + distance(point, p2) - distance(p1, p2)) < FloatPrecision;
}

bool ClosestPointsOnLines(const Vector3& p1, const Vector3& v1, const Vector3& p2, const Vector3& v2,
                          Vector3& closestPoint1, Vector3& closestPoint2) {
    const float a = Dot(v1, v1), b = Dot(v1, v2), e = Dot(v2, v2);
    // Equals the squared lengths times the squared sine of the angle between the lines, so it
    // vanishes for parallel ones and shrinks with short vectors.
    const float determinant = a * e - b * b;
    if (std::abs(determinant) <= FloatPrecision) {
        closestPoint1 = closestPoint2 = {};
        return false;
    }
    const float c = Dot(v1, p1 - p2), f = Dot(v2, p1 - p2);
    // For the x axis from the origin and a line along y through (2, 3, 1), c is -2 and f is -3;
    // the multiples are 2 and -3, giving (2, 0, 0) and (2, 0, 1).
    closestPoint1 = p1 + v1 * ((b * f - c * e) / determinant);
    closestPoint2 = p2 + v2 * ((a * f - c * b) / determinant);
    return true;
}

bool LineIntersection(const Vector3& p1, const Vector3& v1, const Vector3& p2, const Vector3& v2,
                      Vector3& intersection) {
    // Unit directions whose dot product is within the precision of 1 are one direction. Directions of any length and
    // either sense are held to that test through their unit vectors, or parallel lines would divide by nothing and a
    // dot product of 1 between other lengths would pass for parallel.
    const Vector3 u1 = v1.Normalized(), u2 = v2.Normalized();
    const bool isParallel =
        std::abs(std::abs(Dot(u1, u2)) - 1) <= FloatPrecision || u1 == Vector3::Zero() || u2 == Vector3::Zero();
    float len1 = 0, len2 = 0;
    const bool meet = !isParallel && LineIntersection(p1, v1, p2, v2, len1, len2);
    intersection = meet ? p1 + v1 * len1 : Vector3::Zero();
    return meet;
}

bool LineIntersection(const Vector3& p1, const Vector3& v1, const Vector3& p2, const Vector3& v2, float& len1,
                      float& len2) {
    const Vector3 between = p2 - p1, normal = Cross(v1, v2);
    // Both lengths stay infinite when the lines turn out not to share a plane.
    len1 = len2 = Mathf::Infinity;
    // The product is the volume spanned by the offset and both vectors, which is zero when the
    // lines lie in one plane.
    if (std::abs(Dot(between, normal)) >= FloatPrecision) return false;
    len1 = Dot(Cross(between, v2), normal) / normal.SqrMagnitude();
    len2 = Dot(Cross(between, v1), normal) / normal.SqrMagnitude();
    return true;
}

bool LineSegmentIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                             Vector2& intersection) {
    const Vector2 first = p2 - p1, second = p4 - p3;
    const float alongFirst = CrossProduct2D(p3 - p1, second) / CrossProduct2D(first, second);
    const float alongSecond = CrossProduct2D(p3 - p1, first) / CrossProduct2D(first, second);
    // Touching ends count as meeting. Exactly parallel segments divide by zero, and the infinity
    // or not-a-number fails these tests, even where the segments overlap.
    const bool meet = alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
    intersection = meet ? p1 + first * alongFirst : Vector2::Zero();
    return meet;
}

Vector3 PlaneFrom3Points(const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    // The order of the points decides which way the normal faces; swapping two of them flips it.
    return Cross(p2 - p1, p3 - p1).Normalized();
}

float DistancePointToPlane(const Vector3& point, const Vector3& planePoint, const Vector3& planeNormal) {
    return Dot(planeNormal, point - planePoint);
}

Vector3 ProjectPointOnPlane(const Vector3& planePoint, const Vector3& planeNormal, const Vector3& point) {
    return point + SetLength(planeNormal, -DistancePointToPlane(point, planePoint, planeNormal));
}

bool PlaneIntersection(const Vector3& planePoint1, const Vector3& planeNormal1, const Vector3& planePoint2,
                       const Vector3& planeNormal2, Vector3& linePoint, Vector3& lineVector) {
    lineVector = Cross(planeNormal1, planeNormal2);
    // The search starts at the second plane's point and runs within that plane, square to the
    // common line, until it meets the first plane. For unit normals the approach is the squared
    // sine of the angle between the planes, and 0.006 matches about 4.4 degrees.
    return MeetPlane(planePoint2, Cross(planeNormal2, lineVector), planePoint1, planeNormal1, 0.006f, linePoint);
}

bool LinePlaneIntersection(const Vector3& linePoint, const Vector3& lineVector, const Vector3& planePoint,
                           const Vector3& planeNormal, Vector3& intersection) {
    // A line lying within the plane also has no approach and gives false.
    return MeetPlane(linePoint, lineVector, planePoint, planeNormal, FloatPrecision, intersection);
}

}  // namespace Tavo::Maths::inline MathUtil
