#include "framework/runtime/physics/PhysicsUtil.h"

#include "engine/platform/input/Input.h"
#include "engine/render/camera/Camera.h"

namespace Tavo::Physical::PhysicsUtil {
namespace {

constexpr int BufferSize = 1000;
/// How far a bounced ray starts from the surface, so that it does not hit that again.
constexpr float BounceClearance = 0.01f;

std::array<RaycastHit, BufferSize> RaycastHitCache;
std::array<Ref<Collider>, BufferSize> ColliderCache;

template <class T>
std::span<const T> NearestFirst(std::array<T, BufferSize>& buffer, int count, int limit, auto distanceOf) {
    const auto found = std::span(buffer).first(count);
    std::ranges::sort(found, {}, distanceOf);
    return found.first(std::clamp(limit, 0, count));
}

std::span<const Ref<Collider>> CollidersAround(Vector3 center, int count) {
    return NearestFirst(ColliderCache, count, ColliderCacheSize, FoundComponents::SqrDistanceFrom(center));
}

}  // namespace

std::span<const RaycastHit> HitsAlong(Vector3 position, Vector3 direction, float distance, LayerMask mask) {
    RayCache = Ray(position, direction);
    const int count = Physics::Raycast(RayCache, RaycastHitCache, distance, mask);
    return NearestFirst(RaycastHitCache, count, RaycastHitCacheSize, &RaycastHit::Distance);
}

std::span<const Ref<Collider>> CollidersInSphere(Vector3 position, float radius, LayerMask mask) {
    return CollidersAround(position, Physics::OverlapSphere(position, radius, ColliderCache, mask));
}

std::span<const Ref<Collider>> CollidersInBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                              LayerMask mask) {
    return CollidersAround(center, Physics::OverlapBox(center, halfExtents, rotation, ColliderCache, mask));
}

std::span<const Ref<Collider>> CollidersInCapsule(Vector3 point0, Vector3 point1, float radius, LayerMask mask) {
    return CollidersAround((point0 + point1) * 0.5f,
                           Physics::OverlapCapsule(point0, point1, radius, ColliderCache, mask));
}

Ray MouseToWorldRay() { return Camera::Main()->ScreenPointToRay(Input::PointerPosition()); }

bool Raycast(const Ray& ray, RaycastHit& hit, float distance, LayerMask mask) {
    const auto nearest = Physics::Raycast(ray, distance, mask);
    hit = nearest.value_or(RaycastHit());
    return nearest.has_value();
}

bool Raycast(Vector3 position, Vector3 direction, RaycastHit& hit, float distance, LayerMask mask) {
    RayCache = Ray(position, direction);
    return Raycast(RayCache, hit, distance, mask);
}

List<Vector3> GetReflectionPath(Vector3 startPos, Vector3 direction, float distance, LayerMask reflexLayer,
                                Vector3 offset) {
    List<Vector3> path{startPos + offset};
    do {
        RaycastHit hit;
        const bool isHit = Raycast(startPos + direction * BounceClearance, direction, hit, distance, reflexLayer);
        const float stretch = Vector3::Distance(startPos, hit.Point);
        if (!isHit || stretch >= distance) {
            path.Add(startPos + direction * distance + offset);
            break;
        }
        path.Add(hit.Point + offset);
        direction = Vector3::Reflect(direction, hit.Normal).Normalized();
        startPos = hit.Point;
        distance -= stretch;
    } while (distance > 0);
    return path;
}

}  // namespace Tavo::Physical::PhysicsUtil
