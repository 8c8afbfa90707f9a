/*
 * Evaluates Bezier and Catmull-Rom curves and samples them into lists of points. To run a curve
 * through way points, the path first gains a control point at each end, because every section
 * needs a neighbour on both sides; the sampler then walks one parameter from 0 to 1 over all
 * sections.
 */
#include "framework/maths/util/Curves.h"

#include "engine/base/Numeric.h"

namespace Tavo::Maths::inline MathUtil {

Vector3 GetBezierPoint(const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1 - t;
    return u * u * p1 + 2 * t * u * p2 + t * t * p3;
}

Vector3 GetBezierPoint(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4, float t) {
    const float u = 1 - t;
    return u * u * u * p1 + 3 * t * u * u * p2 + 3 * t * t * u * p3 + t * t * t * p4;
}

List<Vector3> GetBezierPoints(const List<Vector3>& points, int count) {
    List<Vector3> curve;
    if (points.Count() != 3 && points.Count() != 4) return curve;
    for (int i = 0; i <= count; ++i) {
        // The divisor is at least 1, so a count of 0 gives the single point at t = 0; a negative
        // count gives none.
        const float t = static_cast<float>(i) / std::max(count, 1);
        curve.Add(points.Count() == 3 ? GetBezierPoint(points[0], points[1], points[2], t)
                                      : GetBezierPoint(points[0], points[1], points[2], points[3], t));
    }
    return curve;
}

Vector3 CatmullRom(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4, float t) {
    // The tangent at each end is half the chord between that point's neighbours, which makes
    // adjoining segments meet without a kink.
    const Vector3 m1 = (p3 - p1) * 0.5f, m2 = (p4 - p2) * 0.5f, chord = p3 - p2;
    return p2 + m1 * t + (3 * chord - 2 * m1 - m2) * (t * t) + (m1 + m2 - 2 * chord) * (t * t * t);
}

List<Vector3> GetPathControlPointGenerator(const List<Vector3>& path) {
    const Vector3 second = path[1], lastButOne = path[path.Count() - 2];
    const bool isLoop = Vector3::Approximately(path.Front(), path.Back());
    // A loop borrows the neighbour from its other end, so the seam is smooth. An open path is
    // extended in a straight line: 0, 10 becomes -10, 0, 10, 20.
    List<Vector3> points{isLoop ? lastButOne : path.Front() + (path.Front() - second)};
    points.AddRange(path);
    points.Add(isLoop ? second : path.Back() + (path.Back() - lastButOne));
    return points;
}

Vector3 GetPathInterpValue(const List<Vector3>& points, float t) {
    const int sections = points.Count() - 3;
    // At t = 1 the floor would name a section past the last, so it is held to the last one, where
    // u becomes 1.
    const int i = std::min(FloorTo(t * sections), sections - 1);
    const float u = t * sections - i;
    const Vector3 a = points[i], b = points[i + 1], c = points[i + 2], d = points[i + 3];
    return 0.5f *
           ((-a + 3 * b - 3 * c + d) * (u * u * u) + (2 * a - 5 * b + 4 * c - d) * (u * u) + (-a + c) * u + 2 * b);
}

List<Vector3> GetCurvePathPoints(const List<Vector3>& wayPoints) {
    List<Vector3> curve;
    if (wayPoints.Count() < 2) return curve;
    int count = 0;
    // Each distance is cut to a whole number and divided by 4 on its own: 10 and 7 give 2 + 1
    // points, and a stretch shorter than 4 adds none.
    for (int i = 1; i < wayPoints.Count(); ++i)
        count = WrappingAdd(count, TruncateTo(Vector3::Distance(wayPoints[i - 1], wayPoints[i])) / 4);
    const List<Vector3> controlPoints = GetPathControlPointGenerator(wayPoints);
    // The points are spaced evenly by parameter, not by length, so short and long sections get
    // equal shares.
    for (int i = 1; i <= count; ++i) curve.Add(GetPathInterpValue(controlPoints, static_cast<float>(i) / count));
    return curve;
}

}  // namespace Tavo::Maths::inline MathUtil
