#include "framework/maths/util/Rotations.h"

#include "framework/maths/util/Angles.h"

namespace Tavo::Maths::inline MathUtil {
namespace {

float Heading(const Vector2& v) { return std::atan2(v.Y, v.X); }

Vector2 Polar(float radians, float length) { return AngleToVector2(radians, true) * length; }

float TurnBetween(const Vector2& from, const Vector2& to) {
    return NearestAngleRadianBetween(Heading(from), Heading(to));
}

/// The degrees that a unit quaternion with this w turns by.
float TurnOf(float w) { return 2 * std::acos(w) * static_cast<float>(RadToDegD); }

}  // namespace

Vector2 RotateByRadians(const Vector2& v, float radians) {
    const double cos = std::cos(double{radians}), sin = std::sin(double{radians});
    return {static_cast<float>(cos * v.X - sin * v.Y), static_cast<float>(sin * v.X + cos * v.Y)};
}

Vector2 RotateByDegrease(const Vector2& v, float angle) { return RotateByRadians(v, DegreesToRadians(angle)); }

Vector2 RotateTowardRadians(const Vector2& from, const Vector2& to, float radians) {
    return Polar(Heading(from) + Mathf::Sign(TurnBetween(from, to)) * radians, from.Magnitude());
}

Vector2 RotateToward(const Vector2& from, const Vector2& to, float degrease) {
    return RotateTowardRadians(from, to, DegreesToRadians(degrease));
}

Vector2 RotateTowardRadiansClamped(const Vector2& from, const Vector2& to, float radians) {
    return RotateTowardRadians(from, to, std::min(std::abs(radians), std::abs(TurnBetween(from, to))));
}

Vector2 RotateTowardClamped(const Vector2& from, const Vector2& to, float degrease) {
    return RotateTowardRadiansClamped(from, to, DegreesToRadians(degrease));
}

Vector2 Rotate(const Vector2& origin, const Vector2& point, float angle) {
    const Vector2 arm = origin - point;
    if (arm.SqrMagnitude() < 1e-10f) return origin;
    // An arm within the precision of the x axis lies on it, so a turn of nothing leaves it exactly level.
    float heading = arm.X > 0 ? 0 : Pi;
    if (std::abs(arm.Y) >= FloatPrecision) heading = NormalizeAngleRadianToAnother(std::atan2(arm.Y, arm.X), 0);
    return point + Polar(heading - angle * Pi / 180, arm.Magnitude());
}

Vector3 Rotate(const Vector3& origin, const Vector3& point, const Vector3& axis, float angle) {
    return VectorGeometry::RotateAround(origin, point, Quaternion::AngleAxis(angle, axis));
}

Vector2 SLerp(const Vector2& from, const Vector2& to, float t) {
    return Polar(NormalizeAngleRadian(Mathf::Lerp(Heading(from), Heading(to), t)),
                 Mathf::Lerp(from.Magnitude(), to.Magnitude(), t));
}

bool IsNaN(const Quaternion& q) { return std::isnan(q.X * q.Y * q.Z * q.W); }

Quaternion Normalize(const Quaternion& q) {
    const double length = std::sqrt(double{Quaternion::Dot(q, q)});
    return VectorGeometry::PerComponent([=](float part) { return static_cast<float>(part / length); }, q);
}

Quaternion FromToRotation(const Vector3& v1, const Vector3& v2, const Vector3& defaultAxis) {
    const Vector3 axis = Vector3::Cross(v1, v2);
    const double lengths = std::sqrt(double{v1.SqrMagnitude()} * v2.SqrMagnitude());
    const auto w = static_cast<float>(lengths + Vector3::Dot(v1, v2));
    if (axis.SqrMagnitude() >= Mathf::Epsilon) return Normalize({axis.X, axis.Y, axis.Z, w});

    // The vectors lie on one line. Rounding keeps `w` from being exactly 0 for opposite ones, so the sign decides.
    if (Vector3::Dot(v1, v2) > 0 || defaultAxis.Magnitude() < Mathf::Epsilon) return Quaternion::Identity();
    return Normalize({defaultAxis.X, defaultAxis.Y, defaultAxis.Z, 0});
}

Quaternion FromToRotation(const Quaternion& start, const Quaternion& end) { return Quaternion::Inverse(start) * end; }

Quaternion AltForwardLookRotation(const Vector3& dir, const Vector3& forwardAxis, const Vector3& upAxis) {
    return Quaternion::LookRotation(dir) * Quaternion::Inverse(Quaternion::LookRotation(forwardAxis, upAxis));
}

void GetAngleAxis(Quaternion q, Vector3& axis, float& angle) {
    if (std::abs(q.W) > 1) q = Normalize(q);
    angle = TurnOf(q.W);
    const auto sine = static_cast<float>(std::sqrt(1 - double{q.W} * q.W));
    axis = sine < 0.001f ? Vector3::Right() : (Vector3(q.X, q.Y, q.Z) / sine).Normalized();
}

void GetShortestAngleAxisBetween(const Quaternion& a, const Quaternion& b, Vector3& axis, float& angle) {
    GetAngleAxis(FromToRotation(a, b), axis, angle);
}

Quaternion SLerp(const Quaternion& from, const Quaternion& to, float angularSpeed, float deltaTime) {
    if (Quaternion::Approximately(from, to)) return to;
    const float angle = TurnOf(std::abs(Quaternion::Dot(from, to)));
    return Quaternion::SlerpUnclamped(from, to, std::min(angularSpeed * deltaTime / angle, 1.0f));
}

}  // namespace Tavo::Maths::inline MathUtil
