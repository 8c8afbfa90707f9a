/*
 * Tests rectangles, intersects lines and casts sorted rays for dragging. The rectangle functions
 * read corners through RectCornerArray, and SortedRaycast fills RaycastHitCache, so a later call
 * overwrites what an earlier one left there. Results must therefore be copied out, or used up,
 * before the next call.
 */
#include "framework/addons/dragdrop/DragDropUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DebugDraw.h"
#include "engine/ui/RectTransform.h"

namespace Tavo::DragDrop::DragDropUtil {
namespace {

// World corners: bottom left, top left, top right, bottom right.
constexpr int TopLeft = 1;
constexpr int BottomRight = 3;

}  // namespace

bool CheckInRect(Ref<RectTransform> srcRect, Ref<RectTransform> dstRect) {
    if (!srcRect || !dstRect) return false;
    RectCornerArray = srcRect->WorldCorners();
    // The centre is kept in a local because the next line overwrites the corners it came from.
    const Vector3 centre = (RectCornerArray[TopLeft] + RectCornerArray[BottomRight]) / 2;
    RectCornerArray = dstRect->WorldCorners();
    const Vector3 topLeft = RectCornerArray[TopLeft];
    const Vector3 bottomRight = RectCornerArray[BottomRight];
    return bottomRight.Y <= centre.Y && centre.Y <= topLeft.Y && topLeft.X <= centre.X && centre.X <= bottomRight.X;
}

bool LineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
    intersection = Vector2::Zero();
    const Vector2 d = p2 - p1;
    const Vector2 e = p4 - p3;
    // u is the fraction of the way along p3–p4, and t below the fraction along p1–p2. For
    // (0,0)–(4,0) and (1,-1)–(1,1), u is -4 / -8 = 0.5 and t is 2 / 8 = 0.25, which puts the
    // crossing at (1,0).
    const float u = (d.Y * (p1.X - p3.X) - d.X * (p1.Y - p3.Y)) / (d.Y * e.X - d.X * e.Y);
    if (!(u >= 0 && u <= 1)) return false;  // Parallel segments divide by zero, and fail here.
    const float t = ((p3.X - p1.X) * e.Y - (p3.Y - p1.Y) * e.X) / (d.X * e.Y - d.Y * e.X);
    if (!(t >= 0 && t <= 1)) return false;
    intersection = p1 + d * t;
    return true;
}

bool LinePlaneIntersection(Vector3 linePoint, Vector3 lineVector, Vector3 planePoint, Vector3 planeNormal,
                           Vector3& intersection) {
    intersection = Vector3::Zero();
    const float k = Vector3::Dot(lineVector, planeNormal);
    // The line has no ends: a negative quotient is accepted too, so a plane behind linePoint still
    // gives a point.
    if (std::abs(k) <= 0.000001f) return false;
    // The distance comes out in units of the line vector, so the vector scales it as it is.
    intersection = linePoint + lineVector * (Vector3::Dot(planePoint - linePoint, planeNormal) / k);
    return true;
}

Vector3 SetLength(Vector3 vector, float length) {
    const float magnitude = vector.Magnitude();
    return magnitude > 0.00001f ? vector * (length / magnitude) : Vector3::Zero();
}

int SortedRaycast(Vector3 position, Vector3 direction, float distance, LayerMask layerMask) {
    RayCache = Ray(position, direction);
    const int count = Physics::Raycast(RayCache, RaycastHitCache, distance, layerMask);
    // Only the first `count` entries belong to this cast; those after them may be left from an
    // earlier one and must stay out of the sort.
    if (count > 0)
        std::sort(RaycastHitCache.begin(), RaycastHitCache.begin() + count, RaycastHitDistanceComparer{position});
    return count;
}

void DebugDrawRect(Ref<RectTransform> rect) {
    RectCornerArray = rect->WorldCorners();
    const Color red = Color::Red();
    const Vector3 centre = (RectCornerArray[TopLeft] + RectCornerArray[BottomRight]) / 2;
    for (int i = 0; i < 4; ++i) {
        DebugDraw::Line(RectCornerArray[i], RectCornerArray[(i + 1) % 4], red);
        DebugDraw::Line(centre, RectCornerArray[i], red);
    }
}

}  // namespace Tavo::DragDrop::DragDropUtil
