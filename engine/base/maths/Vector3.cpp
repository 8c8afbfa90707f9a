#include "engine/base/maths/Vector3.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

Vector3 Vector3::Project(const Vector3& v, const Vector3& onto) {
    const float square = onto.SqrMagnitude();
    return square < Mathf::Epsilon ? Zero() : onto * Dot(v, onto) / square;
}

Vector3 Vector3::AnyPerpendicular(const Vector3& v) {
    const Vector3 direction = v.Normalized();
    const Vector3 other = std::abs(direction.Y) < 0.99f ? Up() : Right();
    return ProjectOnPlane(other, direction).Normalized();
}

std::size_t Vector3::Hash() const { return HashOf(X, Y, Z); }

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", X, Y, Z); }

}  // namespace Tavo::inline Engine
