/*
 * Generates lists of points on circles, ellipses, discs, sectors and spheres, the flat shapes
 * being laid out in the XZ plane. Most shapes hand a function of the index to one helper that
 * collects the results in order. Callers that build meshes from the lists depend on that order,
 * including where the centre is placed.
 */
#include "framework/maths/util/PointSets.h"

#include "engine/base/Numeric.h"
#include "engine/base/random/Random.h"
#include "framework/maths/util/Angles.h"
#include "framework/maths/util/Constants.h"

namespace Tavo::Maths::inline MathUtil {
namespace {

Vector3 FlatDirection(float radians) { return {std::cos(radians), 0, std::sin(radians)}; }

// The index is passed as an int, and callbacks that take a float receive it converted. A count of
// 0 or less gives an empty list.
List<Vector3> MakePoints(int count, auto pointAt) {
    List<Vector3> points;
    for (int i = 0; i < count; ++i) points.Add(pointAt(i));
    return points;
}

}  // namespace

List<Vector3> GetCirclePoints(const Vector3& center, float radius, int deltaAngle) {
    // `deltaAngle` is the number of points, and the step is in whole degrees: 7 points step by 51
    // and end at 306, leaving a last gap of 54. Above 360 the step is 0 and all points coincide.
    const int step = WrappingDivide(360, deltaAngle);
    return MakePoints(deltaAngle, [&](int i) {
        const float radians = DegreesToRadians(static_cast<float>(i * step));
        return Vector3(center.X + std::cos(radians) * radius, center.Y, center.Z + std::sin(radians) * radius);
    });
}

List<Vector3> GetEllipsePoints(const Vector3& center, float radiusShort, float radiusLong, int deltaAngle) {
    // The angle is stepped by adding, as the points are drawn round; a count that does not divide a turn evenly
    // still gives that many points.
    const float step = 360.0f / static_cast<float>(deltaAngle);
    List<Vector3> points;
    for (float angle = 0; angle < 360 && points.Count() < deltaAngle; angle += step) {
        const float radians = angle / 180 * Pi;
        points.Add({center.X + std::cos(radians) * radiusShort, center.Y, center.Z + std::sin(radians) * radiusLong});
    }
    return points;
}

float ApproxCircumOfEllipse(float a, float b) {
    // The arguments act as full axes: equal values d give Pi * d, the circumference of a circle of
    // diameter d.
    return Pi * static_cast<float>(std::sqrt(double{(a * a + b * b) / 2}));
}

List<Vector3> GetPointsInCircle(const Vector3& center, float radius, int count) {
    constexpr float GoldenAngle = 2.3999631f;
    const float onRim = RoundHalfEven(2 * std::sqrt(static_cast<float>(count)));
    return MakePoints(count, [&](float index) {
        const float n = index + 1;
        const float distance =
            n > count - onRim ? radius : radius * std::sqrt(n - 0.5f) / std::sqrt(count - (onRim + 1) / 2);
        return center + FlatDirection(n * GoldenAngle) * distance;
    });
}

List<Vector3> GetRandPointsInCircle(const Vector3& center, float radius, int count) {
    return MakePoints(count, [&](float) {
        // The root evens out the density: a draw of 0.25 gives half the radius, whose disc holds a
        // quarter of the area. Distance is drawn before direction, so swapping them changes the
        // points of a seeded run.
        const float distance = std::sqrt(Random::Value()) * radius;
        return center + FlatDirection(Random::Value() * TwoPi) * distance;
    });
}

List<Vector3> GetSectorPoints(const Vector3& center, const Vector3& egdePoint, float angleDiffer) {
    constexpr float Step = 3;
    const float start = std::trunc(Vector2::Angle({egdePoint.X - center.X, egdePoint.Z - center.Z}, Vector2::Right()));
    const float radius = Vector3::Distance(center, egdePoint);
    // Both ends are counted when the angle divides by 3: 90 gives 31 points, while 10 gives 4, the
    // last at 9 degrees.
    List<Vector3> points = MakePoints(FloorTo(angleDiffer / Step + 1), [&](float i) {
        const float radians = DegreesToRadians(start + i * Step);
        const float rise =
            std::abs(egdePoint.Y * std::cos(DegreesToRadians(start + i * Step - angleDiffer / 2)) - egdePoint.Y);
        return Vector3(center.X + radius * std::cos(radians), center.Y + egdePoint.Y + rise,
                       center.Z + radius * std::sin(radians));
    });
    points.Insert(0, center);
    return points;
}

List<Vector3> GetSphereVertices(const Vector3& center, float radius, int angle) {
    List<Vector3> points{{center.X, center.Y + radius, center.Z}};
    // The top comes first, then 360 points for each degree down, then the centre, 360 * `angle` +
    // 2 in all. Ring `down` therefore starts at index 1 + (`down` - 1) * 360.
    for (int down = 1; down <= angle; ++down) {
        const float tilt = DegreesToRadians(static_cast<float>(down));
        for (int around = 0; around < 360; ++around) {
            const float turn = DegreesToRadians(static_cast<float>(around));
            points.Add({center.X + std::sin(tilt) * std::cos(turn) * radius, center.Y + std::cos(tilt) * radius,
                        center.Z + std::sin(tilt) * std::sin(turn) * radius});
        }
    }
    points.Add(center);
    return points;
}

List<Vector3> GetSphericalDistributionPoints(float radius, int count) {
    return MakePoints(count, [&](int index) { return GetSphericalDistributionPoints(radius, count, index); });
}

Vector3 GetSphericalDistributionPoints(float radius, int count, int index) {
    constexpr float GoldenSection = 0.618034f;
    const float k = index + 1.0f;
    // Heights sit in the middle of equal bands, which cover equal areas of a sphere: a count of 4
    // gives -0.75, -0.25, 0.25 and 0.75. The index must lie from 0 to `count` - 1, or the root
    // below is taken of a negative number.
    const float z = (2 * k - 1) / count - 1;
    const float ring = std::sqrt(1 - z * z);
    const float angle = k * TwoPi * GoldenSection;
    return Vector3(std::cos(angle) * ring, std::sin(angle) * ring, z).Normalized() * radius;
}

}  // namespace Tavo::Maths::inline MathUtil
