/*
 * Answers overlap queries by syncing the 2D world and then testing the probe against the fixtures
 * of each collider whose layer is in the mask.
 */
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

List<Ref<Collider2D>> OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform pose(ToBox2D(center), b2Rot(0));
    List<Ref<Collider2D>> found;
    // The negated comparison turns a NaN radius away too.
    if (!pose.p.IsValid() || !(radius >= 0)) return found;

    ForEachFixture(mask, [&](Collider2D* collider, const b2Fixture& fixture) {
        // A polygon may consist of several triangle fixtures, so a collider that was already found
        // is skipped.
        if (!found.Contains(collider) &&
            b2TestOverlap(&circle, 0, fixture.GetShape(), 0, pose, fixture.GetBody()->GetTransform()))
            found.Add(collider);
    });
    return found;
}

}  // namespace Tavo::inline Engine::Physics2D
