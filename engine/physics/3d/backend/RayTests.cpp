/*
 * Finds where a ray enters a single collider. RayTest moves the ray into the collider's frame,
 * picks the test by form and brings the point and normal back to the world. Poses carry no scale,
 * so a distance found in the local frame also holds along the world ray. A ray that starts inside
 * a sphere gets no hit from it.
 */
#include "engine/physics/3d/backend/RayTests.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/render/mesh/Mesh.h"

// Each test works in the shape's own frame. Boxes and spheres are solved exactly: Bullet's iteration rounds their
// edges, which shows in a reflected ray.

namespace Tavo::inline Engine {
namespace {

std::optional<RaycastHit> HitAt(float distance, Vector3 normal) {
    RaycastHit hit;
    hit.Distance = distance;
    hit.Normal = normal;
    return hit;
}

std::optional<RaycastHit> TestBox(const Ray& ray, Vector3 extents) {
    const auto distance = Bounds({}, extents * 2).IntersectRay(ray);
    if (!distance || *distance < 0) return std::nullopt;
    const Vector3 point = ray.GetPoint(*distance);
    const auto depth = [&](int axis) {
        // An axis along which the ray does not move cannot be the one it entered by, even if the
        // point lies right on that face.
        return ray.Direction[axis] == 0 ? WorldReach : extents[axis] - std::abs(point[axis]);
    };
    // The entry face is the one nearest to the point: with extents of 1 and a point of (-1, 0.2,
    // 0.3) the depths are 0, 0.8 and 0.7, so it is x.
    const int axis = std::ranges::min({0, 1, 2}, {}, depth);
    Vector3 normal;
    normal[axis] = ray.Direction[axis] > 0 ? -1 : 1;
    return HitAt(*distance, normal);
}

std::optional<RaycastHit> TestSphere(const Ray& ray, float radius) {
    // Takes the direction as a unit vector. From (0, 0, -5) along +z at a radius of 1, the nearest
    // point is at 5, half the chord is 1, and the hit is at 4.
    const float toNearest = -Vector3::Dot(ray.Origin, ray.Direction);
    const float halfChordSquared = radius * radius - ray.GetPoint(toNearest).SqrMagnitude();
    if (halfChordSquared < 0) return std::nullopt;
    const float distance = toNearest - std::sqrt(halfChordSquared);
    return distance < 0 ? std::nullopt : HitAt(distance, ray.GetPoint(distance).Normalized());
}

Vector2 TextureCoordAt(const ColliderShape& shape, int triangle, Vector3 point) {
    const Geometry& geometry = shape.Mesh->GetGeometry();
    // After a change to the mesh, the triangle number may no longer fit its indices.
    if (shape.Mesh->Version() != shape.MeshVersion) return {};
    const auto vertex = [&](int corner) { return geometry.Vertices[geometry.Indices[triangle * 3 + corner % 3]]; };
    const auto toCorner = [&](int corner) { return Vector3::Scale(vertex(corner).Position, shape.Extents) - point; };
    Vector2 sum;
    float total = 0;
    for (int corner = 0; corner < 3; ++corner) {
        // Each corner weighs as much as the triangle between the point and the other two corners.
        // At corner 0 the other weights vanish, which leaves exactly its Uv.
        const float weight = Vector3::Cross(toCorner(corner + 1), toCorner(corner + 2)).Magnitude();
        sum += vertex(corner).Uv * weight;
        total += weight;
    }
    // A triangle without area has no weights to divide by.
    return total > 0 ? sum / total : sum;
}

std::optional<RaycastHit> TestByBullet(const Ray& ray, ColliderProxy& proxy) {
    struct Nearest : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
            if (result.m_localShapeInfo) Triangle = result.m_localShapeInfo->m_triangleIndex;
            // `true` keeps the normal as it is. Otherwise the base class would turn it by the pose
            // of proxy.Object, which RayTest does later.
            return ClosestRayResultCallback::addSingleResult(result, true);
        }
        int Triangle = -1;
    };

    // Bullet answers a fraction of the ray, so the ray is cut to just what the shape could reach.
    btVector3 center;
    float radius = 0;
    proxy.BulletShape->getBoundingSphere(center, radius);
    const float toCenter = Vector3::Dot(FromBullet(center) - ray.Origin, ray.Direction);
    // A centre 10 ahead with a radius of 2 cuts the ray to 7 through 13. If the shape lies wholly
    // behind, the end falls below the start and there is no hit.
    const float start = std::max(toCenter - radius - 1, 0.0f);
    const float end = toCenter + radius + 1;
    if (end <= start) return std::nullopt;

    const btTransform from = ToBullet(ray.GetPoint(start), {});
    const btTransform to = ToBullet(ray.GetPoint(end), {});
    Nearest nearest(from.getOrigin(), to.getOrigin());
    // Triangles are hit from their front only.
    nearest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(from, to, &proxy.Object, proxy.BulletShape.get(), btTransform::getIdentity(),
                                    nearest);
    if (!nearest.hasHit() || nearest.m_closestHitFraction <= 0) return std::nullopt;

    auto hit = HitAt(Mathf::Lerp(start, end, nearest.m_closestHitFraction), FromBullet(nearest.m_hitNormalWorld));
    if (nearest.Triangle >= 0)
        hit->TextureCoord = TextureCoordAt(proxy.Shape, nearest.Triangle, ray.GetPoint(hit->Distance));
    return hit;
}

}  // namespace

std::optional<RaycastHit> RayTest(const Ray& ray, float distance, ColliderProxy& proxy) {
    const btTransform& pose = proxy.Object.getWorldTransform();
    // A vector times a matrix applies the transpose, which for a rotation is the inverse.
    const Ray local(FromBullet(pose.invXform(ToBullet(ray.Origin))),
                    FromBullet(ToBullet(ray.Direction) * pose.getBasis()));
    const ColliderShape& shape = proxy.Shape;
    auto hit = shape.Form == ColliderShape::Kind::Box      ? TestBox(local, shape.Extents)
               : shape.Form == ColliderShape::Kind::Sphere ? TestSphere(local, shape.Radius)
                                                           : TestByBullet(local, proxy);
    if (!hit || hit->Distance > distance) return std::nullopt;
    hit->Collider = &proxy.Owner;
    hit->Point = ray.GetPoint(hit->Distance);
    hit->Normal = FromBullet(pose.getBasis() * ToBullet(hit->Normal));
    return hit;
}

}  // namespace Tavo::inline Engine
