#pragma once

#include <concepts>

#include "engine/base/maths/Vector4.h"
#include "engine/base/maths/VectorGeometry.h"
#include "framework/maths/util/Constants.h"

namespace Tavo::Maths::inline MathUtil {

template <class V>
concept FloatVector = std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Vector4>;

/// The result lies in the plane z = 0.
inline Vector3 Clamp(const Vector2& input, const Vector2& min, const Vector2& max) {
    return Vector3(VectorGeometry::ClampComponents(input, min, max));
}
inline Vector3 Clamp(const Vector3& input, const Vector3& min, const Vector3& max) {
    return VectorGeometry::ClampComponents(input, min, max);
}
inline Vector4 Clamp(const Vector4& input, const Vector4& min, const Vector4& max) {
    return VectorGeometry::ClampComponents(input, min, max);
}

/// A vector of no length stays zero, here and in AddLength.
template <FloatVector V>
V SetLength(const V& v, float length) {
    return v.Normalized() * length;
}

template <FloatVector V>
V AddLength(const V& v, float length) {
    return SetLength(v, v.Magnitude() + length);
}

template <FloatVector V>
V Abs(const V& v) {
    return VectorGeometry::PerComponent([](float part) { return std::abs(part); }, v);
}

template <FloatVector V>
float SqrDistance(const V& a, const V& b) {
    return (a - b).SqrMagnitude();
}

bool IsNaN(const FloatVector auto& v) { return std::isnan(v.SqrMagnitude()); }

inline bool Approx(const Vector3& value, const Vector3& about, float range = FloatPrecision) {
    return SqrDistance(value, about) < range * range;
}

constexpr Vector2 Reflect(const Vector2& v, const Vector2& normal) { return Vector2::Reflect(v, normal); }
constexpr Vector2 Mirror(const Vector2& v, const Vector2& axis) {
    return axis * (2 * Vector2::Dot(v, axis) / axis.SqrMagnitude()) - v;
}
constexpr float CrossProduct2D(const Vector2& a, const Vector2& b) { return a.X * b.Y - a.Y * b.X; }
/// A quarter turn clockwise.
constexpr Vector2 CrossProduct2D(const Vector2& v) { return {v.Y, -v.X}; }
/// A quarter turn counter-clockwise.
constexpr Vector2 Orthogonal(const Vector2& v) { return Vector2::Perpendicular(v); }

constexpr Vector3 GetForwardTangent(const Vector3& forward, const Vector3& up) {
    return Vector3::Cross(Vector3::Cross(up, forward), up);
}
/// The normal must have unit length.
constexpr Vector3 ProjectVectorOnPlane(const Vector3& planeNormal, const Vector3& v) {
    return v - planeNormal * Vector3::Dot(planeNormal, v);
}

}  // namespace Tavo::Maths::inline MathUtil
