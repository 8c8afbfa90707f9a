/*
 * Builds transforms and projections, and multiplies, inverts and prints them. Storage is by
 * column, so each braced group in a returned matrix is a column and not a row. Products of
 * matrices reduce to the matrix-by-vector operator, which MultiplyPoint also uses before it
 * divides by W. Inverse and ToString work in rows and go through Transpose.
 */
#include "engine/base/maths/Matrix4x4.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const auto [x, y, z, w] = rotation;
    // The first three columns are the rotated x, y and z axes, each stretched by its own scale;
    // the formulas need a unit quaternion.
    return {{(1 - 2 * (y * y + z * z)) * scale.X, 2 * (x * y + w * z) * scale.X, 2 * (x * z - w * y) * scale.X, 0},
            {2 * (x * y - w * z) * scale.Y, (1 - 2 * (x * x + z * z)) * scale.Y, 2 * (y * z + w * x) * scale.Y, 0},
            {2 * (x * z + w * y) * scale.Z, 2 * (y * z - w * x) * scale.Z, (1 - 2 * (x * x + y * y)) * scale.Z, 0},
            Vector4(position, 1)};
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float zoom = 1 / std::tan(verticalDegrees * Mathf::Deg2Rad / 2);
    const float depth = far - near;
    // The 1 in the third column copies z into W, so the later division shrinks distant points.
    // With near 1 and far 3 the depth terms are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3
    // gives (6 - 3) / 3 = 1.
    return {
        {zoom / aspect, 0, 0, 0}, {0, zoom, 0, 0}, {0, 0, (far + near) / depth, 1}, {0, 0, -2 * far * near / depth, 0}};
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    const Vector3 scale(2 / (right - left), 2 / (top - bottom), 2 / (far - near));
    // The offset moves the middle of the box to the origin. For left 0 and right 4 the scale is
    // 0.5 and the offset -1, so the edges land on -1 and 1.
    return TRS(Vector3::Scale({left + right, bottom + top, near + far}, scale) / -2, {}, scale);
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    const auto& [x, y, z, w] = other.Columns;
    return {*this * x, *this * y, *this * z, *this * w};
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    const auto& [x, y, z, w] = Columns;
    return {x.X * v.X + y.X * v.Y + z.X * v.Z + w.X * v.W, x.Y * v.X + y.Y * v.Y + z.Y * v.Z + w.Y * v.W,
            x.Z * v.X + y.Z * v.Y + z.Z * v.Z + w.Z * v.W, x.W * v.X + y.W * v.Y + z.W * v.Z + w.W * v.W};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector4 result = *this * Vector4(point, 1);
    return result.XYZ() / result.W;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactors written as cross products of the columns' upper parts.
    const Vector3 a = Columns[0].XYZ(), b = Columns[1].XYZ(), c = Columns[2].XYZ(), d = Columns[3].XYZ();
    const float x = Columns[0].W, y = Columns[1].W, z = Columns[2].W, w = Columns[3].W;
    const Vector3 s = Vector3::Cross(a, b), t = Vector3::Cross(c, d), u = a * y - b * x, v = c * w - d * z;
    const float determinant = Vector3::Dot(s, v) + Vector3::Dot(t, u);
    // Only an exact zero counts as having no inverse; a tiny determinant still divides and gives
    // very large entries.
    if (determinant == 0) return Zero();
    const Matrix4x4 rows(Vector4(Vector3::Cross(b, v) + t * y, -Vector3::Dot(b, t)) / determinant,
                         Vector4(Vector3::Cross(v, a) - t * x, Vector3::Dot(a, t)) / determinant,
                         Vector4(Vector3::Cross(d, u) + s * w, -Vector3::Dot(d, s)) / determinant,
                         Vector4(Vector3::Cross(u, c) - s * z, Vector3::Dot(c, s)) / determinant);
    // The constructor took the four rows as columns, so they are turned back here.
    return rows.Transpose();
}

bool Matrix4x4::IsMirroring() const {
    // The triple product is the determinant of the upper 3x3 part, so translation plays no part. A
    // scale of (-1, 1, 1) gives -1, which mirrors.
    return Vector3::Dot(Vector3::Cross(Columns[0].XYZ(), Columns[1].XYZ()), Columns[2].XYZ()) < 0;
}

std::size_t Matrix4x4::Hash() const { return HashOf(Columns[0], Columns[1], Columns[2], Columns[3]); }

std::string Matrix4x4::ToString() const {
    std::string text;
    for (const Vector4& row : Transpose().Columns)
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", row.X, row.Y, row.Z, row.W);
    return text;
}

}  // namespace Tavo::inline Engine
