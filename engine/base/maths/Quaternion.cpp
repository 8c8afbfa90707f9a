/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. A quaternion and its negative are the same rotation, so the code that compares or blends
 * two of them takes the absolute value of the dot product or flips a sign. Most of the results
 * pass through Normalized, which lets the formulas before it leave out a common factor.
 * RotateTowards measures with Angle and then moves with SlerpUnclamped.
 */
#include "engine/base/maths/Quaternion.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

namespace {

Quaternion Blend(const Quaternion& a, float weightA, const Quaternion& b, float weightB) {
    // A negative dot product means that b is on the far side, so its negative, the same rotation,
    // gives the shorter way.
    if (Quaternion::Dot(a, b) < 0) weightB = -weightB;
    return Quaternion(a.X * weightA + b.X * weightB, a.Y * weightA + b.Y * weightB, a.Z * weightA + b.Z * weightB,
                      a.W * weightA + b.W * weightB)
        .Normalized();
}

/// Rounding noise just below zero reads as 0, not as a hair under 360.
float ToPositiveDegrees(double radians) {
    const double degrees = radians * 180 / std::numbers::pi;
    if (degrees < -1e-4) return static_cast<float>(degrees + 360);
    return degrees > 0 ? static_cast<float>(degrees) : 0;
}

/// `AngleAxis` about the x (0), y (1) or z (2) axis, which is a unit already: the same numbers, zeros and their signs
/// included, without measuring the axis.
template <int Axis>
Quaternion AboutAxis(float angle) {
    if (angle == 0) return Quaternion::Identity();
    const float half = angle * Mathf::Deg2Rad / 2;
    const float sine = std::sin(half);
    // A negative sine makes this -0, where a plain 0 would lose the sign.
    const float off = 0 * sine;
    return {Axis == 0 ? sine : off, Axis == 1 ? sine : off, Axis == 2 ? sine : off, std::cos(half)};
}

}  // namespace

Quaternion Quaternion::Euler(const Vector3& angles) {
    return AboutAxis<1>(angles.Y) * AboutAxis<0>(angles.X) * AboutAxis<2>(angles.Z);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    // An axis that normalises to zero has no direction to turn about.
    if (angle == 0 || unit == Vector3::Zero()) return Identity();
    const float half = angle * Mathf::Deg2Rad / 2;
    const Vector3 part = unit * std::sin(half);
    return {part.X, part.Y, part.Z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = forward.Normalized();
    const Vector3 x = Vector3::Cross(up.Normalized(), z).Normalized();
    // The cross product vanishes when forward and up are parallel or one has no length. Up then
    // cannot settle the roll, so the plain turn from z is used.
    if (x == Vector3::Zero()) return FromToRotation(Vector3::Forward(), z);
    // Already a unit, since z and x are units at right angles.
    const Vector3 y = Vector3::Cross(z, x);
    // Each row is the answer times one of its own components; the largest loses the least precision.
    if (x.X + y.Y + z.Z > 0) return Quaternion(y.Z - z.Y, z.X - x.Z, x.Y - y.X, 1 + x.X + y.Y + z.Z).Normalized();
    if (x.X >= y.Y && x.X >= z.Z) return Quaternion(1 + x.X - y.Y - z.Z, x.Y + y.X, x.Z + z.X, y.Z - z.Y).Normalized();
    if (y.Y > z.Z) return Quaternion(x.Y + y.X, 1 + y.Y - x.X - z.Z, y.Z + z.Y, z.X - x.Z).Normalized();
    return Quaternion(x.Z + z.X, y.Z + z.Y, 1 + z.Z - x.X - y.Y, x.Y - y.X).Normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    const float cosine = Vector3::Dot(a, b);
    // For opposite directions the cross product and 1 + cosine both approach zero, leaving nothing
    // to normalise; a half turn about any perpendicular does the job.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, Vector3::AnyPerpendicular(a));
    const Vector3 axis = Vector3::Cross(a, b);
    // Adding 1 to the cosine halves the angle once normalised. For directions 90 degrees apart the
    // axis has length 1 and W is 1, so W becomes 0.707, the cosine of 45.
    return Quaternion(axis.X, axis.Y, axis.Z, 1 + cosine).Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    const double x = X, y = Y, z = Z, w = W;
    const double sinPitch = 2 * (w * x - y * z);
    const double sinYaw = 2 * (x * z + w * y);
    const double cosYaw = w * w - x * x - y * y + z * z;
    // Never negative, so pitch stays within 90 degrees of level before it is wrapped: -30 reads as
    // 330. The sums of squares all scale alike, so the ratios hold for a quaternion that is not
    // quite a unit.
    const double cosPitch = std::hypot(sinYaw, cosYaw);
    const float pitch = ToPositiveDegrees(std::atan2(sinPitch, cosPitch));
    // Straight up or down, yaw and roll turn about one axis: all of the turn is read as yaw.
    if (cosPitch <= 1e-5 * std::abs(sinPitch))
        return {pitch, ToPositiveDegrees(std::atan2(2 * (w * y - x * z), w * w + x * x - y * y - z * z)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(sinYaw, cosYaw)),
            ToPositiveDegrees(std::atan2(2 * (x * y + w * z), w * w - x * x + y * y - z * z))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Vector3 part(X, Y, Z);
    // The magnitude is never negative, so the angle runs from 0 to 360, and passes 180 when W is
    // negative.
    angle = 2 * std::atan2(part.Magnitude(), W) * Mathf::Rad2Deg;
    axis = part.Magnitude() > 0 ? part / part.Magnitude() : Vector3::Right();
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // Epsilon is the smallest positive float, so in effect only a length of zero gives the
    // identity.
    return length < Mathf::Epsilon ? Identity() : Quaternion(X / length, Y / length, Z / length, W / length);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle, hence the doubling. Testing Approximately
    // first also keeps values rounded above 1 away from acos, which would return NaN.
    return Approximately(a, b) ? 0 : 2 * std::acos(std::abs(Dot(a, b))) * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return Blend(a, 1 - t, b, t);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float cosine = std::abs(Dot(a, b));
    // For a tiny arc both sine weights approach zero, and a straight blend is as good.
    if (cosine > 0.9999f) return LerpUnclamped(a, b, t);
    const float arc = std::acos(cosine);
    // The usual division by sin(arc) is left out because Blend normalises.
    return Blend(a, std::sin(arc * (1 - t)), b, std::sin(arc * t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Testing for 0 first avoids dividing by it when maxDegrees is negative. With 90 degrees to go
    // and 30 allowed, t is a third.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

std::size_t Quaternion::Hash() const { return HashOf(X, Y, Z, W); }

std::string Quaternion::ToString() const { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", X, Y, Z, W); }

}  // namespace Tavo::inline Engine
