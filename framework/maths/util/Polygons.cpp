#include "framework/maths/util/Polygons.h"

#include "engine/base/random/Random.h"
#include "framework/maths/util/Lines.h"
#include "framework/maths/util/Ranges.h"
#include "framework/maths/util/Reals.h"

namespace Tavo::Maths::inline MathUtil {
namespace {

template <class V>
V CornerBefore(const List<V>& corners, int index) {
    return index > 0 ? corners[index - 1] : corners.Back();
}

}  // namespace

bool IsPointInPolygon(const Vector2& point, const List<Vector2>& polygonPoints, bool containEdge) {
    for (int i = 0; i < polygonPoints.Count(); ++i)
        if (IsPointOnLineSegment(point, polygonPoints[i], CornerBefore(polygonPoints, i))) return containEdge;
    return IsPointInPolygon2(point, polygonPoints);
}

bool IsPointInPolygon2(const Vector2& point, const List<Vector2>& points) {
    bool inside = false;
    for (int i = 0; i < points.Count(); ++i) {
        const Vector2 p = points[i], q = CornerBefore(points, i);
        if ((point.Y < q.Y) != (point.Y < p.Y) && point.X < p.X + (point.Y - p.Y) * (p.X - q.X) / (p.Y - q.Y))
            inside = !inside;
    }
    return inside;
}

float PolygonArea(const List<Vector3>& polygonPoints) {
    float twice = 0;
    for (int i = 0; i < polygonPoints.Count(); ++i) {
        const Vector3 from = polygonPoints[i], to = polygonPoints[(i + 1) % polygonPoints.Count()];
        twice += from.X * to.Z - to.X * from.Z;
    }
    return std::abs(0.5f * twice);
}

bool IsPointInIntercept(const Vector2& point, const Vector2& a, const Vector2& b, const Vector2& c) {
    const auto intercept = [&](const Vector2& through) {
        if (Approx(a.X, b.X)) return through.X;
        if (Approx(a.Y, b.Y)) return through.Y;
        return through.Y - (a.Y - b.Y) / (a.X - b.X) * through.X;
    };
    return InRange(intercept(point), intercept(a), intercept(c));
}

bool IsPointInTriangle(const Vector2& point, const Vector2& a, const Vector2& b, const Vector2& c) {
    return IsPointInIntercept(point, a, b, c) && IsPointInIntercept(point, b, c, a) &&
           IsPointInIntercept(point, c, a, b);
}

Vector3 GetRandPosInTriangle(const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    const Vector3 onEdge = Vector3::Lerp(p1, p2, Random::Value());
    return Vector3::Lerp(onEdge, p3, Random::Value());
}

}  // namespace Tavo::Maths::inline MathUtil
