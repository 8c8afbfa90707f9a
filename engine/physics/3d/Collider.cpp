/*
 * Ties a 3D collider to its proxy in the world. Changed fields and moved transforms only mark the
 * proxy stale; Bounds syncs the world before reading it.
 */
#include "engine/physics/3d/Collider.h"

#include "engine/physics/3d/backend/World.h"

namespace Tavo::inline Engine {

// Defined here because destroying the unique_ptr needs the complete ColliderProxy, which the
// header only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

Ref<Rigidbody> Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::Bounds() const {
    World::Get().Sync();
    if (!_proxy || !_proxy->Leaf) return {};
    return Engine::Bounds::MinMax(FromBullet(_proxy->Leaf->volume.Mins()), FromBullet(_proxy->Leaf->volume.Maxs()));
}

void Collider::OnEnabled() {
    // The proxy is kept while the collider is off, so that pooled objects come back without allocating.
    if (!_proxy) _proxy = std::make_unique<ColliderProxy>(*this);
    WatchTransform(true);
    // Enabling counts as a move, since the transform was not watched while the collider was off.
    OnTransformMoved();
}

void Collider::OnDisabled() {
    WatchTransform(false);
    World::Get().Remove(*_proxy);
}

void Collider::OnTransformMoved() {
    if (IsActiveAndEnabled()) World::Get().MarkStale(*_proxy);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<Component>()
        .StoredProperty("IsTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger)
        .StoredProperty("Center", &Collider::Center, &Collider::SetCenter);
}

}  // namespace Tavo::inline Engine
