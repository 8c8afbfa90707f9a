/*
 * Takes value types apart into separate variables and makes changed copies of them. Each parts
 * struct holds optionals, where an empty one means that the source's own value is kept. Types made
 * of vectors, such as rectangles and matrices, pass their optionals on to the vector overloads.
 * Every type has its own inline namespace, so calls work without naming it, yet code that needs
 * one particular overload can still qualify it.
 */
#pragma once

#include <optional>
#include <tuple>

#include "engine/base/maths/Bounds.h"
#include "engine/base/maths/BoundsInt.h"
#include "engine/base/maths/Color32.h"
#include "engine/base/maths/Matrix4x4.h"
#include "engine/base/maths/RangeInt.h"
#include "engine/base/maths/Ray2D.h"
#include "engine/base/maths/Rect.h"
#include "engine/base/maths/RectInt.h"
#include "engine/base/maths/RectOffset.h"
#include "engine/base/maths/Resolution.h"

// Two operations on each of the engine's value types. `Deconstruct` hands out its parts, and `With` copies it with the
// named parts replaced: `With(position, {.Y = 0})`.

namespace Tavo::Extension {

// Serves float colours and byte colours alike, with T as the type of a channel.
template <class T>
struct ColorPartsOf {
    // Empty differs from zero: `{.A = 0}` sets alpha to 0, while `{}` leaves it alone.
    std::optional<T> R{}, G{}, B{}, A{};
};

// T is float for Vector2 and int for Vector2Int.
template <class T>
struct Vector2PartsOf {
    std::optional<T> X{}, Y{};
};

// Named parts must be written in the order declared here, so `{.X = 1, .Z = 2}` compiles and the
// reverse order is not valid C++.
template <class T>
struct Vector3PartsOf {
    std::optional<T> X{}, Y{}, Z{};
};

using Vector3Parts = Vector3PartsOf<float>;

// Shared by Vector4 and Quaternion. For a quaternion these are the raw components, not angles.
struct Vector4Parts {
    std::optional<float> X{}, Y{}, Z{}, W{};
};

/// An element is named by its row and then its column, and wins over a whole column.
struct MatrixParts {
    // Whole columns, matching how the matrix is stored and constructed.
    std::optional<Vector4> Column0{}, Column1{}, Column2{}, Column3{};
    // These are laid out by rows while the matrix is built from columns, so `With` has to gather
    // each column's elements from four different lines.
    std::optional<float> M00{}, M01{}, M02{}, M03{};
    std::optional<float> M10{}, M11{}, M12{}, M13{};
    std::optional<float> M20{}, M21{}, M22{}, M23{};
    std::optional<float> M30{}, M31{}, M32{}, M33{};
};

/// A single number wins over the position or size that holds it.
template <class T, class TVector>
struct RectPartsOf {
    // Setting X or Y moves the rectangle and keeps its size, because the other edges are not
    // stored as parts.
    std::optional<T> X{}, Y{}, Width{}, Height{};
    // TVector must be the vector type that belongs to T: Vector2 with float, Vector2Int with int.
    std::optional<TVector> Position{}, Size{};
};

struct RectOffsetParts {
    std::optional<int> Left{}, Right{}, Top{}, Bottom{};
};

// Replacing only the size keeps the centre, so the box changes equally on opposite sides.
struct BoundsParts {
    std::optional<Vector3> Center{}, Size{};
};

// An integer box is anchored at its position instead of its centre, so replacing only the size
// leaves that position fixed.
struct BoundsIntParts {
    std::optional<Vector3Int> Position{}, Size{};
};

// Used for flat rays as well, which is why it holds 3D vectors.
struct RayParts {
    std::optional<Vector3> Origin{}, Direction{};
};

// There is no end among the parts: a range with start 5 and length 3, given start 10, keeps length
// 3 and so moves as a whole.
struct RangeParts {
    std::optional<int> Start{}, Length{};
};

struct ResolutionParts {
    std::optional<int> Width{}, Height{}, RefreshRate{};
};

inline namespace ColorExtension {
inline void Deconstruct(const Color& color, float& r, float& g, float& b) {
    // The tuple copies every part before anything is assigned, so an output may even be a field of
    // the source. Passing `color.G` for r and `color.R` for g swaps the two, where assigning one
    // by one would give both the old red. The other overloads built on a tuple work the same way.
    std::tie(r, g, b) = std::tuple(color.R, color.G, color.B);
}
inline void Deconstruct(const Color& color, float& r, float& g, float& b, float& a) {
    std::tie(r, g, b, a) = std::tuple(color.R, color.G, color.B, color.A);
}
// The parameter has a concrete type, because a braced list such as `{.A = 0}` could not deduce a
// template argument. The first argument alone picks the overload.
inline Color With(const Color& color, const ColorPartsOf<float>& parts = {}) {
    return {parts.R.value_or(color.R), parts.G.value_or(color.G), parts.B.value_or(color.B), parts.A.value_or(color.A)};
}
inline void Deconstruct(const Color32& color, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    std::tie(r, g, b) = std::tuple(color.R, color.G, color.B);
}
inline void Deconstruct(const Color32& color, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::uint8_t& a) {
    std::tie(r, g, b, a) = std::tuple(color.R, color.G, color.B, color.A);
}
inline Color32 With(const Color32& color, const ColorPartsOf<std::uint8_t>& parts = {}) {
    return {parts.R.value_or(color.R), parts.G.value_or(color.G), parts.B.value_or(color.B), parts.A.value_or(color.A)};
}
}  // namespace ColorExtension

inline namespace Vector2Extension {
inline void Deconstruct(const Vector2& v, float& x, float& y) { std::tie(x, y) = std::tuple(v.X, v.Y); }
// Leaving out the parts gives a plain copy.
inline Vector2 With(const Vector2& v, const Vector2PartsOf<float>& parts = {}) {
    return {parts.X.value_or(v.X), parts.Y.value_or(v.Y)};
}
}  // namespace Vector2Extension

inline namespace Vector2IntExtension {
inline void Deconstruct(const Vector2Int& v, int& x, int& y) { std::tie(x, y) = std::tuple(v.X, v.Y); }
inline Vector2Int With(const Vector2Int& v, const Vector2PartsOf<int>& parts = {}) {
    return {parts.X.value_or(v.X), parts.Y.value_or(v.Y)};
}
}  // namespace Vector2IntExtension

inline namespace Vector3Extension {
inline void Deconstruct(const Vector3& v, float& x, float& y, float& z) {
    std::tie(x, y, z) = std::tuple(v.X, v.Y, v.Z);
}
// The quaternion helpers call this by its qualified name to replace single Euler angles.
inline Vector3 With(const Vector3& v, const Vector3Parts& parts = {}) {
    return {parts.X.value_or(v.X), parts.Y.value_or(v.Y), parts.Z.value_or(v.Z)};
}
}  // namespace Vector3Extension

inline namespace Vector3IntExtension {
inline void Deconstruct(const Vector3Int& v, int& x, int& y, int& z) { std::tie(x, y, z) = std::tuple(v.X, v.Y, v.Z); }
inline Vector3Int With(const Vector3Int& v, const Vector3PartsOf<int>& parts = {}) {
    return {parts.X.value_or(v.X), parts.Y.value_or(v.Y), parts.Z.value_or(v.Z)};
}
}  // namespace Vector3IntExtension

// These overloads take the float Vector4. The matrix functions below name this namespace, so
// renaming it means changing them too.
inline namespace Vector4IntExtension {
inline void Deconstruct(const Vector4& v, float& x, float& y, float& z, float& w) {
    std::tie(x, y, z, w) = std::tuple(v.X, v.Y, v.Z, v.W);
}
inline Vector4 With(const Vector4& v, const Vector4Parts& parts = {}) {
    return {parts.X.value_or(v.X), parts.Y.value_or(v.Y), parts.Z.value_or(v.Z), parts.W.value_or(v.W)};
}
}  // namespace Vector4IntExtension

inline namespace QuaternionExtension {
inline void Deconstruct(const Quaternion& q, float& x, float& y, float& z, float& w) {
    std::tie(x, y, z, w) = std::tuple(q.X, q.Y, q.Z, q.W);
}
// Components go in as given, without normalizing. The identity (0, 0, 0, 1) with X set to 1 has
// length √2 and is no longer a unit rotation; `WithEuler` is the way to change an angle.
inline Quaternion With(const Quaternion& q, const Vector4Parts& parts = {}) {
    return {parts.X.value_or(q.X), parts.Y.value_or(q.Y), parts.Z.value_or(q.Z), parts.W.value_or(q.W)};
}
}  // namespace QuaternionExtension

inline namespace MatrixExtensions {
inline void Deconstruct(const Matrix4x4& matrix, Vector4& column0, Vector4& column1, Vector4& column2,
                        Vector4& column3) {
    std::tie(column0, column1, column2, column3) =
        std::tuple(matrix.Columns[0], matrix.Columns[1], matrix.Columns[2], matrix.Columns[3]);
}
// The outputs run along the rows, whereas the overload above hands out columns. All sixteen are
// floats, so a transposed argument list still compiles.
inline void Deconstruct(const Matrix4x4& matrix, float& m00, float& m01, float& m02, float& m03, float& m10, float& m11,
                        float& m12, float& m13, float& m20, float& m21, float& m22, float& m23, float& m30, float& m31,
                        float& m32, float& m33) {
    // Each row is written out before the next is read, so the outputs must not be elements of this
    // same matrix.
    Vector4IntExtension::Deconstruct(matrix.GetRow(0), m00, m01, m02, m03);
    Vector4IntExtension::Deconstruct(matrix.GetRow(1), m10, m11, m12, m13);
    Vector4IntExtension::Deconstruct(matrix.GetRow(2), m20, m21, m22, m23);
    Vector4IntExtension::Deconstruct(matrix.GetRow(3), m30, m31, m32, m33);
}
inline Matrix4x4 With(const Matrix4x4& matrix, const MatrixParts& parts = {}) {
    // The column is settled first and its elements are laid over it: Column0 of (1, 2, 3, 4) with
    // M10 of 9 gives (1, 9, 3, 4). The optionals are passed on unopened, so an element that was
    // not named stays empty and keeps the column's value. Within one column the row number is what
    // varies, hence M00, M10, M20, M30.
    return {Vector4IntExtension::With(parts.Column0.value_or(matrix.Columns[0]),
                                      {parts.M00, parts.M10, parts.M20, parts.M30}),
            Vector4IntExtension::With(parts.Column1.value_or(matrix.Columns[1]),
                                      {parts.M01, parts.M11, parts.M21, parts.M31}),
            Vector4IntExtension::With(parts.Column2.value_or(matrix.Columns[2]),
                                      {parts.M02, parts.M12, parts.M22, parts.M32}),
            Vector4IntExtension::With(parts.Column3.value_or(matrix.Columns[3]),
                                      {parts.M03, parts.M13, parts.M23, parts.M33})};
}
}  // namespace MatrixExtensions

inline namespace RectExtension {
inline void Deconstruct(const Rect& rect, float& x, float& y, float& width, float& height) {
    std::tie(x, y, width, height) = std::tuple(rect.X, rect.Y, rect.Width, rect.Height);
}
// Told apart from the overload above by the number and type of its outputs.
inline void Deconstruct(const Rect& rect, Vector2& position, Vector2& size) {
    std::tie(position, size) = std::tuple(rect.Position(), rect.Size());
}
inline Rect With(const Rect& rect, const RectPartsOf<float, Vector2>& parts = {}) {
    // The vector is chosen first, then single numbers replace its components: a position of (3, 4)
    // together with Y of 7 gives (3, 7).
    return {Vector2Extension::With(parts.Position.value_or(rect.Position()), {parts.X, parts.Y}),
            Vector2Extension::With(parts.Size.value_or(rect.Size()), {parts.Width, parts.Height})};
}
}  // namespace RectExtension

inline namespace RectIntExtension {
inline void Deconstruct(const RectInt& rect, int& x, int& y, int& width, int& height) {
    std::tie(x, y, width, height) = std::tuple(rect.X, rect.Y, rect.Width, rect.Height);
}
inline void Deconstruct(const RectInt& rect, Vector2Int& position, Vector2Int& size) {
    std::tie(position, size) = std::tuple(rect.Position(), rect.Size());
}
inline RectInt With(const RectInt& rect, const RectPartsOf<int, Vector2Int>& parts = {}) {
    // Same precedence as for the float rectangle, kept in whole numbers throughout.
    return {Vector2IntExtension::With(parts.Position.value_or(rect.Position()), {parts.X, parts.Y}),
            Vector2IntExtension::With(parts.Size.value_or(rect.Size()), {parts.Width, parts.Height})};
}
}  // namespace RectIntExtension

inline namespace RectOffsetExtension {
// Both horizontal edges come before the vertical ones. All four are ints, so mixing up the order
// goes unnoticed by the compiler.
inline void Deconstruct(const RectOffset& offset, int& left, int& right, int& top, int& bottom) {
    std::tie(left, right, top, bottom) = std::tuple(offset.Left, offset.Right, offset.Top, offset.Bottom);
}
inline RectOffset With(const RectOffset& offset, const RectOffsetParts& parts = {}) {
    return {parts.Left.value_or(offset.Left), parts.Right.value_or(offset.Right), parts.Top.value_or(offset.Top),
            parts.Bottom.value_or(offset.Bottom)};
}
}  // namespace RectOffsetExtension

inline namespace BoundsExtension {
inline void Deconstruct(const Bounds& box, Vector3& center, Vector3& size) {
    std::tie(center, size) = std::tuple(box.Center, box.Size());
}
// The corners follow from centre and size: centre 0 and size 2 give -1 and 1 on an axis. They are
// therefore handed out here but are not parts that `With` accepts.
inline void Deconstruct(const Bounds& box, Vector3& center, Vector3& size, Vector3& min, Vector3& max) {
    std::tie(center, size, min, max) = std::tuple(box.Center, box.Size(), box.Min(), box.Max());
}
inline Bounds With(const Bounds& box, const BoundsParts& parts = {}) {
    return {parts.Center.value_or(box.Center), parts.Size.value_or(box.Size())};
}
}  // namespace BoundsExtension

inline namespace BoundsIntExtension {
// The first three numbers come from `Min()`, while the overloads below hand out the stored
// position. They are written before the size is read, so no output may be a field of the box.
inline void Deconstruct(const BoundsInt& box, int& xMin, int& yMin, int& zMin, int& sizeX, int& sizeY, int& sizeZ) {
    Vector3IntExtension::Deconstruct(box.Min(), xMin, yMin, zMin);
    Vector3IntExtension::Deconstruct(box.Size, sizeX, sizeY, sizeZ);
}
inline void Deconstruct(const BoundsInt& box, Vector3Int& position, Vector3Int& size, Vector3Int& min,
                        Vector3Int& max) {
    std::tie(position, size, min, max) = std::tuple(box.Position, box.Size, box.Min(), box.Max());
}
inline void Deconstruct(const BoundsInt& box, Vector3Int& position, Vector3Int& size) {
    std::tie(position, size) = std::tuple(box.Position, box.Size);
}
inline BoundsInt With(const BoundsInt& box, const BoundsIntParts& parts = {}) {
    return {parts.Position.value_or(box.Position), parts.Size.value_or(box.Size)};
}
}  // namespace BoundsIntExtension

inline namespace RayExtensions {
inline void Deconstruct(const Ray& ray, Vector3& origin, Vector3& direction) {
    std::tie(origin, direction) = std::tuple(ray.Origin, ray.Direction);
}
inline Ray With(const Ray& ray, const RayParts& parts = {}) {
    return {parts.Origin.value_or(ray.Origin), parts.Direction.value_or(ray.Direction)};
}
}  // namespace RayExtensions

/// The parts of a flat ray are 3D vectors, whose z is 0 going out and is ignored coming in.
inline namespace Ray2DExtensions {
inline void Deconstruct(const Ray2D& ray, Vector3& origin, Vector3& direction) {
    std::tie(origin, direction) = std::tuple(Vector3(ray.Origin), Vector3(ray.Direction));
}
inline Ray2D With(const Ray2D& ray, const RayParts& parts = {}) {
    // A plain fallback would not do here, since the part is a 3D vector and the ray's own value a
    // 2D one. Each is tested and flattened separately, so replacing the origin leaves the
    // direction as it was.
    return {parts.Origin ? parts.Origin->XY() : ray.Origin, parts.Direction ? parts.Direction->XY() : ray.Direction};
}
}  // namespace Ray2DExtensions

inline namespace RangeExtension {
inline void Deconstruct(const RangeInt& range, int& start, int& length) {
    std::tie(start, length) = std::tuple(range.Start, range.Length);
}
inline RangeInt With(const RangeInt& range, const RangeParts& parts = {}) {
    // The length is a count from the start, so changing it moves only the far end.
    return {parts.Start.value_or(range.Start), parts.Length.value_or(range.Length)};
}
}  // namespace RangeExtension

inline namespace ResolutionExtension {
inline void Deconstruct(const Resolution& mode, int& width, int& height) {
    std::tie(width, height) = std::tuple(mode.Width, mode.Height);
}
inline void Deconstruct(const Resolution& mode, int& width, int& height, int& refreshRate) {
    std::tie(width, height, refreshRate) = std::tuple(mode.Width, mode.Height, mode.RefreshRate);
}
// Only describes a mode: the result is a new value, and nothing is applied to the screen here.
inline Resolution With(const Resolution& mode, const ResolutionParts& parts = {}) {
    return {parts.Width.value_or(mode.Width), parts.Height.value_or(mode.Height),
            parts.RefreshRate.value_or(mode.RefreshRate)};
}
}  // namespace ResolutionExtension

}  // namespace Tavo::Extension
