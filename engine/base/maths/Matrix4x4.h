#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/base/maths/Quaternion.h"
#include "engine/base/maths/Vector4.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// Multiplies column vectors, so `a * b` applies `b` first. The default is all zeros.
struct Matrix4x4 {
    std::array<Vector4, 4> Columns;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& x, const Vector4& y, const Vector4& z, const Vector4& w) : Columns{x, y, z, w} {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }
    /// Scales, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset) { return TRS(offset, {}, Vector3::One()); }
    static Matrix4x4 Rotate(const Quaternion& rotation) { return TRS({}, rotation, Vector3::One()); }
    static Matrix4x4 Scale(const Vector3& scale) { return TRS({}, {}, scale); }
    /// Both projections look along +z and map the near and far planes to depths -1 and 1.
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);

    float& operator()(int row, int column) {
        return ComponentAt(column, Columns[0], Columns[1], Columns[2], Columns[3])[row];
    }
    float operator()(int row, int column) const { return GetColumn(column)[row]; }
    Vector4 GetColumn(int column) const { return ComponentAt(column, Columns[0], Columns[1], Columns[2], Columns[3]); }
    Vector4 GetRow(int row) const { return {Columns[0][row], Columns[1][row], Columns[2][row], Columns[3][row]}; }

    Matrix4x4 operator*(const Matrix4x4& other) const;
    Vector4 operator*(const Vector4& v) const;
    /// With the perspective division.
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// For affine matrices only.
    Vector3 MultiplyPoint3x4(const Vector3& point) const { return (*this * Vector4(point, 1)).XYZ(); }
    Vector3 MultiplyVector(const Vector3& vector) const { return (*this * Vector4(vector, 0)).XYZ(); }

    /// All zeros if there is none.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
    /// Whether it turns left-handed axes into right-handed ones.
    bool IsMirroring() const;

    /// The translation of a TRS matrix.
    Vector3 GetPosition() const { return Columns[3].XYZ(); }

    constexpr bool operator==(const Matrix4x4&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Matrix4x4>& type);
};

}  // namespace Tavo::inline Engine
