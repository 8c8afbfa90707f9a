#include "engine/base/maths/Vector3.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"
#include "engine/base/maths/Quaternion.h"

namespace Tavo::inline Engine {

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onto) {
    const float square = onto.SqrMagnitude();
    return square < Mathf::Epsilon ? Zero() : onto * Dot(v, onto) / square;
}

Vector3 Vector3::AnyPerpendicular(const Vector3& v) {
    const Vector3 direction = v.Normalized();
    const Vector3 other = std::abs(direction.Y) < 0.99f ? Up() : Right();
    return ProjectOnPlane(other, direction).Normalized();
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    if (a.Normalized() == Zero() || b.Normalized() == Zero()) return LerpUnclamped(a, b, t);
    const Quaternion turn = Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::FromToRotation(a, b), t);
    return turn * a.Normalized() * Mathf::LerpUnclamped(a.Magnitude(), b.Magnitude(), t);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    const Vector3 goal = current + ClampMagnitude(target - current, maxSpeed * std::max(smoothTime, 1e-4f));
    Vector3 next;
    for (int axis = 0; axis < 3; ++axis)
        next[axis] =
            Mathf::SmoothDamp(current[axis], goal[axis], velocity[axis], smoothTime, Mathf::Infinity, deltaTime);
    return next;
}

std::size_t Vector3::Hash() const { return HashOf(X, Y, Z); }

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", X, Y, Z); }

}  // namespace Tavo::inline Engine
