/*
 * Evaluates a curve through points held in local space and measures it in world space. `Evaluate`
 * gives position and direction at a percent; `Walk` samples it at short intervals and passes on
 * the straight distances between samples. Both length and travel rest on `Walk`, so they agree
 * with each other but are approximations on a curved stretch.
 */
#include "engine/navigation/Spline.h"

#include "engine/base/Numeric.h"

namespace Tavo::inline Engine {
namespace {

constexpr int PiecesPerStretch = 32;

}  // namespace

void Spline::SetWorldPoints(const List<Vector3>& points) {
    Points = points;
    for (Vector3& point : Points) point = GetTransform()->InverseTransformPoint(point);
}

SplineSample Spline::Evaluate(float percent) const {
    const Transform& transform = *GetTransform();
    const int last = Points.Count() - 1;
    // One point gives that point and none gives the local origin; neither has a direction, so the
    // object's own is used.
    if (last < 1) return {transform.TransformPoint(last < 0 ? Vector3::Zero() : Points[0]), transform.Forward()};

    const float place = Mathf::Clamp01(percent) * last;
    // The cap keeps percent 1 in the last stretch: with 3 points the place is 2, so i is 1 and t
    // is 1, and `Points[i + 1]` still exists.
    const int i = std::min(FloorTo(place), last - 1);
    const float t = place - i;
    const Vector3 chord = Points[i + 1] - Points[i];
    // An inner point's tangent is half the way between its neighbours; an end point has only one
    // neighbour and takes the chord. When both tangents equal the chord, the square and cubic
    // terms cancel out and the stretch is a straight line.
    const auto tangentAt = [&](int point) {
        const bool isStraight = Shape == SplineType::Linear || point == 0 || point == last;
        return isStraight ? chord : (Points[point + 1] - Points[point - 1]) / 2;
    };

    // The cubic Hermite segment, by powers of t.
    const Vector3 linear = tangentAt(i);
    const Vector3 square = chord * 3 - linear * 2 - tangentAt(i + 1);
    const Vector3 cubic = linear + tangentAt(i + 1) - chord * 2;
    // The derivative of the position polynomial below: linear + 2 square t + 3 cubic t².
    const Vector3 forward = transform.TransformVector(linear + (square * 2 + cubic * (3 * t)) * t).Normalized();
    return {transform.TransformPoint(Points[i] + (linear + (square + cubic * t) * t) * t),
            forward == Vector3::Zero() ? transform.Forward() : forward};
}

template <class TVisit>
void Spline::Walk(float from, float to, TVisit visit) const {
    const int pieces = std::max(Points.Count() - 1, 1) * PiecesPerStretch;
    Vector3 position = Evaluate(from).Position;
    // Starts at the first piece boundary after `from`. With 32 pieces and `from` 0.1 that is piece
    // 4, so the first step is a short one to 0.125.
    for (int piece = FloorTo(from * pieces) + 1; from < to; ++piece) {
        const float next = std::min(static_cast<float>(piece) / pieces, to);
        const Vector3 before = std::exchange(position, Evaluate(next).Position);
        if (!visit(std::exchange(from, next), next, Vector3::Distance(before, position))) return;
    }
}

float Spline::CalculateLength(float from, float to) const {
    float total = 0;
    Walk(Mathf::Clamp01(std::min(from, to)), Mathf::Clamp01(std::max(from, to)), [&](float, float, float length) {
        total += length;
        return true;
    });
    return total;
}

float Spline::Travel(float start, float distance) const {
    float reached = Mathf::Clamp01(start);
    Walk(reached, 1, [&](float from, float to, float length) {
        // Overwritten piece by piece until the distance is used up. With pieces 0.5 long and 1.2
        // to go, two use up 1.0 and the third is entered 0.4 of the way. A piece without length is
        // passed whole, which avoids a division by zero.
        reached = length > 0 ? Mathf::Lerp(from, to, distance / length) : to;
        distance -= length;
        return distance > 0;
    });
    return reached;
}

void Spline::Describe(TypeBuilder<Spline>& type) {
    type.Base<Component>().Field("Points", &Spline::Points).Field("Shape", &Spline::Shape);
}

}  // namespace Tavo::inline Engine
