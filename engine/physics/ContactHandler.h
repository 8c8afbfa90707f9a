#pragma once

#include "engine/base/maths/Vector2.h"
#include "engine/base/maths/Vector3.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

class Collider;
class Collider2D;

/// Two solid colliders in touch, as one of them sees it.
template <class TCollider, class TVector>
struct CollisionOf {
    /// The other one.
    Ref<TCollider> Collider;
    TVector Point;
    /// Points away from the other collider.
    TVector Normal;

    Ref<SceneObject> GetSceneObject() const { return Collider->GetSceneObject(); }
};

using Collision = CollisionOf<Collider, Vector3>;
using Collision2D = CollisionOf<Collider2D, Vector2>;

/// Implemented by a component that wants the contacts of its object's colliders, or of those of its object's body.
///
/// Contacts come after each physics step's solver, also to a disabled component: first the exits, then the entries,
/// then a stay for every contact that there is. An overlap needs a trigger and a rigid body between the two; a hit
/// needs a body that is not kinematic. A collider that is disabled or destroyed leaves without an exit.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;

    virtual void OnOverlapEnter([[maybe_unused]] Ref<Collider> other) {}
    virtual void OnOverlapStay([[maybe_unused]] Ref<Collider> other) {}
    virtual void OnOverlapExit([[maybe_unused]] Ref<Collider> other) {}
    virtual void OnHitEnter([[maybe_unused]] const Collision& collision) {}
    virtual void OnHitStay([[maybe_unused]] const Collision& collision) {}
    virtual void OnHitExit([[maybe_unused]] const Collision& collision) {}
};

/// The same for the 2D world.
class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;

    virtual void OnOverlapEnter2D([[maybe_unused]] Ref<Collider2D> other) {}
    virtual void OnOverlapStay2D([[maybe_unused]] Ref<Collider2D> other) {}
    virtual void OnOverlapExit2D([[maybe_unused]] Ref<Collider2D> other) {}
    virtual void OnHitEnter2D([[maybe_unused]] const Collision2D& collision) {}
    virtual void OnHitStay2D([[maybe_unused]] const Collision2D& collision) {}
    virtual void OnHitExit2D([[maybe_unused]] const Collision2D& collision) {}
};

}  // namespace Tavo::inline Engine
