#pragma once

#include <array>
#include <utility>

#include "engine/base/maths/LayerMask.h"
#include "engine/base/maths/Ray.h"
#include "engine/base/maths/Vector2.h"
#include "engine/physics/3d/Physics.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {
class RectTransform;
}

/// The geometry of drag and drop. The buffers are shared, so none of this is re-entrant; main thread only.
namespace Tavo::DragDrop::DragDropUtil {

inline std::array<Vector3, 4> RectCornerArray;
inline Ray RayCache{Vector3::Zero(), Vector3::Forward()};
inline constexpr int RaycastHitCacheSize = 100;
inline std::array<RaycastHit, RaycastHitCacheSize> RaycastHitCache;

/// Orders hits by how near their points lie to `Position`.
struct RaycastHitDistanceComparer {
    Vector3 Position;
    bool operator()(const RaycastHit& a, const RaycastHit& b) const {
        return (a.Point - Position).SqrMagnitude() < (b.Point - Position).SqrMagnitude();
    }
};

/// Whether the centre of `srcRect` lies inside `dstRect`, borders included, both taken as upright in the world.
/// False when either is missing.
bool CheckInRect(Ref<RectTransform> srcRect, Ref<RectTransform> dstRect);
/// Of the segments p1–p2 and p3–p4; parallel ones never meet. The intersection is zero when there is none.
bool LineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection);
/// False for a line that runs along the plane; the intersection is then zero.
bool LinePlaneIntersection(Vector3 linePoint, Vector3 lineVector, Vector3 planePoint, Vector3 planeNormal,
                           Vector3& intersection);
/// Zero for a vector too short to have a direction.
Vector3 SetLength(Vector3 vector, float length);
/// Casts into the shared buffer and sorts what it hit, nearest to `position` first; returns how many.
int SortedRaycast(Vector3 position, Vector3 direction, float distance, LayerMask layerMask);

/// The nearest hit whose object, or one of its parents, has a T that `accept` takes, with the point hit; (null, zero)
/// when there is none.
template <class T, class TAccept>
std::pair<Ref<T>, Vector3> Raycast(Vector3 position, Vector3 direction, float distance, LayerMask layerMask,
                                   TAccept accept) {
    const int count = SortedRaycast(position, direction, distance, layerMask);
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = RaycastHitCache[i];
        if (!hit.Collider) continue;
        const Ref<T> found = hit.Collider->template GetComponentInParent<T>();
        if (found && accept(found)) return {found, hit.Point};
    }
    return {nullptr, Vector3::Zero()};
}
template <class T>
std::pair<Ref<T>, Vector3> Raycast(Vector3 position, Vector3 direction, float distance, LayerMask layerMask) {
    return Raycast<T>(position, direction, distance, layerMask, [](const Ref<T>&) { return true; });
}

/// Draws the rectangle's edges and the lines from its centre to its corners as debug lines, in red.
void DebugDrawRect(Ref<RectTransform> rect);

}  // namespace Tavo::DragDrop::DragDropUtil
