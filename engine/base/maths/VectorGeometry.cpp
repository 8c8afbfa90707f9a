#include "engine/base/maths/VectorGeometry.h"

namespace Tavo::inline Engine::VectorGeometry {
namespace {

/// For a point on the line, rounding can leave the radicand just below 0.
float RootOrZero(float radicand) { return std::sqrt(std::max(radicand, 0.0f)); }

}  // namespace

float DistanceToLine(const Vector3& point, const Vector3& a, const Vector3& b) {
    return RootOrZero((point - a).SqrMagnitude() - Vector3::Project(point - a, b - a).SqrMagnitude());
}

float DistanceToSegment(const Vector2& point, const Vector2& a, const Vector2& b, float tolerance) {
    const float toA = Vector2::Distance(a, point);
    const float toB = Vector2::Distance(b, point);
    const float length = Vector2::Distance(a, b);
    if (toA <= tolerance || toB <= tolerance) return 0;
    if (length <= tolerance || toB * toB >= toA * toA + length * length) return toA;
    if (toA * toA >= length * length + toB * toB) return toB;

    // The height of the triangle over the segment, from Heron's formula for its area.
    const float s = (toA + toB + length) / 2;
    return 2 * RootOrZero(s * (s - toA) * (s - toB) * (s - length)) / length;
}

}  // namespace Tavo::inline Engine::VectorGeometry
