/*
 * Answers ray and overlap queries on the 3D world. Rays go through ForEachHit, which takes
 * candidates along the segment, filters them by layer and tests each one. Overlaps go through
 * Overlap, which does the same for colliders near a temporary probe object.
 */
#include "engine/physics/3d/Physics.h"

#include "engine/physics/3d/backend/RayTests.h"
#include "engine/physics/3d/backend/World.h"

namespace Tavo::inline Engine::Physics {
namespace {

bool IsIn(LayerMask mask, const ColliderProxy& proxy) { return mask.Contains(proxy.Layer()); }

template <class TTake>
void ForEachHit(const Ray& ray, float distance, LayerMask mask, TTake take) {
    // The negated comparison also refuses a NaN distance.
    if (!IsSane(ray.Origin) || !IsSane(ray.Direction) || ray.Direction == Vector3::Zero() || !(distance > 0)) return;
    // The default distance is infinite, and infinity times a zero direction component would be
    // NaN, so it is cut before the end point is computed.
    distance = std::min(distance, WorldReach);
    for (ColliderProxy* proxy : World::Get().Along(ray.Origin, ray.GetPoint(distance))) {
        if (!IsIn(mask, *proxy)) continue;
        if (const auto hit = RayTest(ray, distance, *proxy)) take(*hit);
    }
}

// The probe keeps only a pointer to the shape. A temporary passed by the caller lives until this
// call returns, which is long enough.
int Overlap(btCollisionShape&& shape, Vector3 center, Quaternion rotation, std::span<Ref<Collider>> buffer,
            LayerMask mask) {
    if (!IsSane(center)) return 0;
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(center, rotation));

    World& world = World::Get();
    std::size_t count = 0;
    for (ColliderProxy* proxy : world.Near(probe))
        if (count < buffer.size() && IsIn(mask, *proxy) && world.Touch(probe, proxy->Object))
            buffer[count++] = &proxy->Owner;
    return static_cast<int>(count);
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, distance, mask, [&](const RaycastHit& hit) {
        // Candidates come in no order of distance, so all are compared; on a tie the first stays.
        if (!nearest || hit.Distance < nearest->Distance) nearest = hit;
    });
    return nearest;
}

List<RaycastHit> RaycastAll(const Ray& ray, float distance, LayerMask mask) {
    List<RaycastHit> hits;
    ForEachHit(ray, distance, mask, [&](const RaycastHit& hit) { hits.Add(hit); });
    return hits;
}

int Raycast(const Ray& ray, std::span<RaycastHit> buffer, float distance, LayerMask mask) {
    std::size_t count = 0;
    ForEachHit(ray, distance, mask, [&](const RaycastHit& hit) {
        // Once the buffer is full, further hits are dropped, even nearer ones.
        if (count < buffer.size()) buffer[count++] = hit;
    });
    return static_cast<int>(count);
}

int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer, LayerMask mask) {
    return radius >= 0 ? Overlap(btSphereShape(std::min(radius, WorldReach)), center, {}, buffer, mask) : 0;
}

int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Ref<Collider>> buffer,
               LayerMask mask) {
    if (!IsSane(halfExtents)) return 0;
    return Overlap(btBoxShape(ToBullet(halfExtents).absolute()), center, rotation.Normalized(), buffer, mask);
}

int OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::span<Ref<Collider>> buffer, LayerMask mask) {
    if (!(radius >= 0)) return 0;
    const Vector3 axis = point1 - point0;
    // Bullet's capsule lies along y, and its height is the distance between the cap centres.
    // Points (0, 0, 0) and (0, 0, 4) give height 4 and centre (0, 0, 2), with y turned onto z.
    return Overlap(btCapsuleShape(std::min(radius, WorldReach), axis.Magnitude()), point0 + axis / 2,
                   Quaternion::FromToRotation(Vector3::Up(), axis), buffer, mask);
}

}  // namespace Tavo::inline Engine::Physics
