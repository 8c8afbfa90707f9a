#pragma once

#include <array>

#include "engine/base/maths/Vector3.h"

namespace Tavo::Maths {

/// A 4 x 4 float matrix in column-major order: element (row r, column c) is `Matrix[4c + r]`, and the translation is
/// in `Matrix[12]` to `Matrix[14]`. A new one is the identity.
class MathMatrix {
public:
    std::array<float, 16> Matrix = Identity;

    void LoadIdentity() { Matrix = Identity; }

    static MathMatrix Translate(float x, float y, float z);
    /// Angles in degrees. Below 1e-6 the matrix stays the identity.
    static MathMatrix RotateX(float degree);
    static MathMatrix RotateY(float degree);
    static MathMatrix RotateZ(float degree);
    static MathMatrix Scale(float s) { return Scale3D(s, s, s); }
    static MathMatrix Scale3D(float x, float y, float z);

    /// The matrix applied to a point, with no perspective division.
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 operator*(const Vector3& v) const { return TransformVector(v); }
    /// Applies `other` first, then this.
    MathMatrix operator*(const MathMatrix& other) const;

private:
    static constexpr std::array<float, 16> Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// The identity with a rotation written into four elements: cosine, sine, minus sine, cosine.
    static MathMatrix Rotation(float degree, int cosine1, int sine, int minusSine, int cosine2);
};

}  // namespace Tavo::Maths
