#include "engine/physics/2d/Physics2D.h"

#include "engine/physics/2d/backend/World2D.h"

namespace Tavo::inline Engine::Physics2D {
namespace {

template <class TVisit>
void ForEachFixture(LayerMask mask, TVisit visit) {
    for (const auto& [collider, proxy] : World2D::Get().SyncedColliders()) {
        if (!mask.Contains(collider->GetSceneObject()->Layer())) continue;
        for (const b2Fixture* fixture : proxy.Fixtures) visit(collider, *fixture);
    }
}

}  // namespace

std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    constexpr float reach = 1e4f;
    distance = std::min(distance, reach);
    direction = direction.Normalized();
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction * distance), 1};
    std::optional<RaycastHit2D> nearest;
    if (!ray.p1.IsValid() || !ray.p2.IsValid() || distance <= 0) return nearest;

    // A polygon is made of triangles, and a ray that starts inside it would hit the seams between them.
    List<Collider2D*> around;
    ForEachFixture(mask, [&](Collider2D* collider, const b2Fixture& fixture) {
        if (fixture.TestPoint(ray.p1)) around.Add(collider);
    });
    ForEachFixture(mask, [&](Collider2D* collider, const b2Fixture& fixture) {
        b2RayCastOutput output;
        if (around.Contains(collider) || !fixture.RayCast(&output, ray, 0)) return;
        const float along = output.fraction * distance;
        if (!nearest || along < nearest->Distance)
            nearest = {collider, origin + direction * along, FromBox2D(output.normal), along};
    });
    return nearest;
}

List<Ref<Collider2D>> OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform pose(ToBox2D(center), b2Rot(0));
    List<Ref<Collider2D>> found;
    if (!pose.p.IsValid() || !(radius >= 0)) return found;

    ForEachFixture(mask, [&](Collider2D* collider, const b2Fixture& fixture) {
        if (!found.Contains(collider) &&
            b2TestOverlap(&circle, 0, fixture.GetShape(), 0, pose, fixture.GetBody()->GetTransform()))
            found.Add(collider);
    });
    return found;
}

}  // namespace Tavo::inline Engine::Physics2D
