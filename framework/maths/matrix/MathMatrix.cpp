#include "framework/maths/matrix/MathMatrix.h"

#include <cmath>

namespace Tavo::Maths {

MathMatrix MathMatrix::Translate(float x, float y, float z) {
    MathMatrix matrix;
    matrix.Matrix[12] = x;
    matrix.Matrix[13] = y;
    matrix.Matrix[14] = z;
    return matrix;
}

MathMatrix MathMatrix::Rotation(float degree, int cosine1, int sine, int minusSine, int cosine2) {
    MathMatrix matrix;
    if (std::abs(degree) < 1e-6f) return matrix;
    const float radians = degree * 0.017453292f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    matrix.Matrix[cosine1] = c;
    matrix.Matrix[sine] = s;
    matrix.Matrix[minusSine] = -s;
    matrix.Matrix[cosine2] = c;
    return matrix;
}

MathMatrix MathMatrix::RotateX(float degree) { return Rotation(degree, 5, 6, 9, 10); }
MathMatrix MathMatrix::RotateY(float degree) { return Rotation(degree, 0, 8, 2, 10); }
MathMatrix MathMatrix::RotateZ(float degree) { return Rotation(degree, 0, 1, 4, 5); }

MathMatrix MathMatrix::Scale3D(float x, float y, float z) {
    MathMatrix matrix;
    matrix.Matrix[0] = x;
    matrix.Matrix[5] = y;
    matrix.Matrix[10] = z;
    return matrix;
}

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
