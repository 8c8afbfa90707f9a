/*
 * Builds translation, rotation and scale matrices by overwriting elements of a fresh identity, and
 * applies them to points or to one another. The axis rotations differ just in the four indices
 * they hand to a shared builder. Factories, point transform and product all rely on the
 * column-major layout, so they must change together if it does.
 */
#include "framework/maths/matrix/MathMatrix.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace Tavo::Maths {
namespace {

/// The identity with some elements replaced.
MathMatrix IdentityWith(std::initializer_list<std::pair<int, float>> elements) {
    MathMatrix matrix;
    for (const auto& [index, value] : elements) matrix.Matrix[index] = value;
    return matrix;
}

}  // namespace

MathMatrix MathMatrix::Translate(float x, float y, float z) { return IdentityWith({{12, x}, {13, y}, {14, z}}); }

// The indices choose the plane of rotation, with sine and minus sine mirrored across the diagonal.
// RotateZ(90) puts 1 in element 1 and -1 in element 4, so (1, 0, 0) goes to about (0, 1, 0).
MathMatrix MathMatrix::Rotation(float degree, int cosine1, int sine, int minusSine, int cosine2) {
    if (std::abs(degree) < 1e-6f) return {};
    const float radians = degree * 0.017453292f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return IdentityWith({{cosine1, c}, {sine, s}, {minusSine, -s}, {cosine2, c}});
}

MathMatrix MathMatrix::RotateX(float degree) { return Rotation(degree, 5, 6, 9, 10); }
MathMatrix MathMatrix::RotateY(float degree) { return Rotation(degree, 0, 8, 2, 10); }
MathMatrix MathMatrix::RotateZ(float degree) { return Rotation(degree, 0, 1, 4, 5); }

MathMatrix MathMatrix::Scale3D(float x, float y, float z) { return IdentityWith({{0, x}, {5, y}, {10, z}}); }

Vector3 MathMatrix::TransformVector(const Vector3& v) const {
    const auto& m = Matrix;
    return {m[12] + v.X * m[0] + v.Y * m[4] + v.Z * m[8], m[13] + v.X * m[1] + v.Y * m[5] + v.Z * m[9],
            m[14] + v.X * m[2] + v.Y * m[6] + v.Z * m[10]};
}

MathMatrix MathMatrix::operator*(const MathMatrix& other) const {
    MathMatrix product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int j = 0; j < 4; ++j) sum += Matrix[4 * j + row] * other.Matrix[4 * column + j];
            product.Matrix[4 * column + row] = sum;
        }
    }
    return product;
}

}  // namespace Tavo::Maths
