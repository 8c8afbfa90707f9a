/*
 * Stateless helpers for curves, polygon tests, squared distances and colour comparison, which the
 * drawing code calls with plain values.
 */
#include "framework/addons/drawing/DrawUtil.h"

#include "engine/base/Numeric.h"
#include "framework/maths/util/Polygons.h"

namespace Tavo::Render::Draw::DrawUtil {

Vector2 EvaluateCurve(const List<Vector2>& points, int index, float t) {
    if (index > points.Count() - 2) return points.Back();
    const Vector2 from = points[index], to = points[index + 1];
    // A missing neighbour is mirrored through the end point, so the first and last segments also
    // get four control points: from (0, 0) and to (10, 0) give before (-10, 0).
    const Vector2 before = index > 0 ? points[index - 1] : 2 * from - to;
    const Vector2 after = index + 2 < points.Count() ? points[index + 2] : 2 * to - from;
    return CatmullRom(Vector3(before), Vector3(from), Vector3(to), Vector3(after), t).XY();
}

bool CheckInPolygon(const Vector2& point, const List<Vector2>& points) {
    return Maths::IsPointInPolygon2(point, points);
}

int DistanceSquare(int x1, int y1, int x2, int y2) {
    const int dx = WrappingSubtract(x2, x1), dy = WrappingSubtract(y2, y1);
    return WrappingAdd(WrappingMultiply(dx, dx), WrappingMultiply(dy, dy));
}

bool ColorEquals(const Color& c1, const Color& c2, float tolerance) {
    const Color apart = c1 - c2;
    // The limit is inclusive. At the default tolerance of 1/256, channels one 8-bit step apart
    // (1/255) already differ.
    return std::abs(apart.R) <= tolerance && std::abs(apart.G) <= tolerance && std::abs(apart.B) <= tolerance;
}

bool ColorEquals(const Shared<Texture2D>& texture, int x, int y, const Color& c, float tolerance) {
    return ColorEquals(texture->GetPixel(x, y), c, tolerance);
}

bool ColorEquals(const TextureDrawBatch& batch, int x, int y, const Color& c, float tolerance) {
    return ColorEquals(batch.GetPixel(x, y), c, tolerance);
}

}  // namespace Tavo::Render::Draw::DrawUtil
