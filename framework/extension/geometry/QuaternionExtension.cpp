/*
 * Edits rotations by taking them apart into angles or an axis and rebuilding them, and gives
 * quaternions an exponential and a power. The power is built on the exponential.
 */
#include "framework/extension/geometry/QuaternionExtension.h"

namespace Tavo::Extension::inline QuaternionExtension {

Quaternion WithEuler(const Quaternion& q, const Vector3Parts& angles) {
    return Quaternion::Euler(Vector3Extension::With(q.EulerAngles(), angles));
}

Quaternion WithAngleAxis(const Quaternion& q, std::optional<float> angle, std::optional<Vector3> axis) {
    float ownAngle = 0;
    Vector3 ownAxis;
    q.ToAngleAxis(ownAngle, ownAxis);
    return Quaternion::AngleAxis(angle.value_or(ownAngle), axis.value_or(ownAxis));
}

float Magnitude(const Quaternion& q) { return std::sqrt(Quaternion::Dot(q, q)); }

Quaternion ScalarMultiply(const Quaternion& q, float scalar) {
    return {q.X * scalar, q.Y * scalar, q.Z * scalar, q.W * scalar};
}

Quaternion Exp(const Quaternion& q) {
    const Vector3 vector{q.X, q.Y, q.Z};
    const float angle = vector.Magnitude();
    const Vector3 axis = vector.Normalized() * std::sin(angle);
    // The vector's length acts as half the turning angle, and W only scales the result.
    return ScalarMultiply({axis.X, axis.Y, axis.Z, std::cos(angle)}, std::exp(q.W));
}

Quaternion Pow(const Quaternion& q, float power) {
    const float magnitude = Magnitude(q);
    // The arc cosine gives half the turning angle. A 90 degree turn has 45, so power 2 makes it
    // 90, which is a turn of 180.
    const Vector3 turn = Vector3(q.X, q.Y, q.Z).Normalized() * (std::acos(q.W / magnitude) * power);
    return ScalarMultiply(Exp({turn.X, turn.Y, turn.Z, 0}), std::pow(magnitude, power));
}

}  // namespace Tavo::Extension::inline QuaternionExtension
