#include "framework/runtime/physics/ColliderCallback.h"

#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/3d/Collider.h"

namespace Tavo::Physical {
namespace {

Ref<Component> OtherCollider(Ref<Component> collider) { return collider; }

template <class TCollider, class TVector>
Ref<Component> OtherCollider(const CollisionOf<TCollider, TVector>& collision) {
    return collision.Collider;
}

}  // namespace

template <class TSource>
void ColliderCallback<TSource>::Trigger(ContactOf<TSource> target) const {
    const Ref<Component> other = OtherCollider(target);
    const std::int64_t lastSerial = _lastSerial;
    // Going by serial number survives any change to the list, and a stay on every step allocates nothing.
    for (std::int64_t done = 0; other;) {
        const auto filters = _filters.Span();
        const auto next = std::ranges::upper_bound(filters, done, {}, &Filter::Serial);
        if (next == filters.end() || next->Serial > lastSerial) return;
        done = next->Serial;
        if (next->Layer && !next->Layer->Contains(other->GetSceneObject()->Layer())) continue;

        // A callback may take its own filter off the list, so it runs from a copy.
        const Filter filter = *next;  // NOLINT(performance-unnecessary-copy-initialization)
        const Ref<Component> found = other->GetComponentInParent(*filter.ComponentType);
        if (filter.ComponentCallback) filter.ComponentCallback(found);
        if (filter.ComponentSourceCallback) filter.ComponentSourceCallback(found, target);
    }
}

template class ColliderCallback<Collider>;
template class ColliderCallback<Collider2D>;
template class ColliderCallback<Collision>;
template class ColliderCallback<Collision2D>;

}  // namespace Tavo::Physical
