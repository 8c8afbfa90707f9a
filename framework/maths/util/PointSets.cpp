#include "framework/maths/util/PointSets.h"

#include "engine/base/Numeric.h"
#include "engine/base/random/Random.h"
#include "framework/maths/util/Constants.h"

namespace Tavo::Maths::inline MathUtil {
namespace {

Vector3 FlatDirection(float radians) { return {std::cos(radians), 0, std::sin(radians)}; }

List<Vector3> MakePoints(int count, auto pointAt) {
    List<Vector3> points;
    for (int i = 0; i < count; ++i) points.Add(pointAt(i));
    return points;
}

}  // namespace

List<Vector3> GetCirclePoints(const Vector3& center, float radius, int deltaAngle) {
    return GetEllipsePoints(center, radius, radius, deltaAngle);
}

List<Vector3> GetEllipsePoints(const Vector3& center, float radiusShort, float radiusLong, int deltaAngle) {
    return MakePoints(deltaAngle, [&](float i) {
        return center + Vector3::Scale(FlatDirection(i * TwoPi / deltaAngle), {radiusShort, 0, radiusLong});
    });
}

float ApproxCircumOfEllipse(float a, float b) { return static_cast<float>(Pi * std::sqrt(double{a * a + b * b} / 2)); }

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
        const float distance = std::sqrt(Random::Value()) * radius;
        return center + FlatDirection(Random::Value() * TwoPi) * distance;
    });
}

List<Vector3> GetSectorPoints(const Vector3& center, const Vector3& egdePoint, float angleDiffer) {
    constexpr float Step = 3;
    const float start = std::trunc(Vector2::Angle({egdePoint.X - center.X, egdePoint.Z - center.Z}, Vector2::Right()));
    const float radius = Vector3::Distance(center, egdePoint);
    List<Vector3> points = MakePoints(FloorTo(angleDiffer / Step + 1), [&](float i) {
        const float angle = start + i * Step;
        const float rise = std::abs(egdePoint.Y * std::cos((angle - angleDiffer / 2) * DegToRad) - egdePoint.Y);
        return center + FlatDirection(angle * DegToRad) * radius + Vector3::Up() * (egdePoint.Y + rise);
    });
    points.Insert(0, center);
    return points;
}

List<Vector3> GetSphereVertices(const Vector3& center, float radius, int angle) {
    List<Vector3> points{center + Vector3::Up() * radius};
    for (int down = 1; down <= angle; ++down) {
        const float tilt = down * DegToRad;
        points.AddRange(
            GetCirclePoints(center + Vector3::Up() * (std::cos(tilt) * radius), std::sin(tilt) * radius, 360));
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
    const float z = (2 * k - 1) / count - 1;
    const float ring = std::sqrt(1 - z * z);
    const float angle = k * TwoPi * GoldenSection;
    return Vector3(std::cos(angle) * ring, std::sin(angle) * ring, z).Normalized() * radius;
}

}  // namespace Tavo::Maths::inline MathUtil
