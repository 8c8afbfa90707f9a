/*
 * Builds the listener scripts from parts: one base that keeps the object's own collider or body,
 * and one base for each phase of contact. ContactListener joins them and runs the steps that the
 * phases share, clearing and describing, in a fold over the list. The phases bring the handlers,
 * so a concrete listener is only a choice of parts.
 */
#pragma once

#include "engine/physics/3d/Rigidbody.h"
#include "engine/scene/Script.h"
#include "framework/runtime/physics/ContactPhases.h"

namespace Tavo::Physical {

// What a listener keeps of its own object, for its callers.

struct OwnCollider {
    // Written with Engine:: because the member takes the bare type name inside this struct.
    Ref<Engine::Collider> Collider;
    void CacheFrom(const SceneNode& node) { Collider = node.GetComponent<Engine::Collider>(); }
};

struct OwnCollider2D {
    Ref<Engine::Collider2D> Collider2D;
    void CacheFrom(const SceneNode& node) { Collider2D = node.GetComponent<Engine::Collider2D>(); }
};

struct OwnRigidbody {
    Ref<Engine::Rigidbody> Rigidbody;
    void CacheFrom(const SceneNode& node) { Rigidbody = node.GetComponent<Engine::Rigidbody>(); }
};

struct OwnRigidbody2D {
    Ref<Engine::Rigidbody2D> Rigidbody2D;
    void CacheFrom(const SceneNode& node) { Rigidbody2D = node.GetComponent<Engine::Rigidbody2D>(); }
};

/// Stands on the object of a collider or a body and passes its contacts on, whether or not it is enabled. The fields
/// of each phase are listed in ContactPhases.h.
template <class TOwn, class... TPhases>
class ContactListener : public Script, public TOwn, public TPhases... {
public:
    /// Removes all that code added. The listeners that assets gave the events stay.
    virtual void Clear() { (TPhases::ClearPhase(), ...); }

    // Looked up once, at creation. A subclass with its own OnCreated has to call this one, or the
    // field stays unset.
    void OnCreated() override { TOwn::CacheFrom(*this); }

    static void Describe(TypeBuilder<ContactListener>& type) {
        type.template Base<Script>();
        (TPhases::DescribePhase(type), ...);
    }
};

// IColliderListener and the phases inherit the phase interfaces virtually, so both meet in one
// copy of each, and the phases' handlers fill the pure ones of IColliderListener. Without that the
// struct would be abstract.
struct ColliderListener : ContactListener<OwnCollider, OverlapEnterPhase, OverlapStayPhase, OverlapExitPhase>,
                          IColliderListener {};
// The single-phase listeners implement their own phase's interface only, so they do not count as
// an IColliderListener.
struct ColliderListenerEnter : ContactListener<OwnCollider, OverlapEnterPhase> {};
struct ColliderListenerStay : ContactListener<OwnCollider, OverlapStayPhase> {};
struct ColliderListenerExit : ContactListener<OwnCollider, OverlapExitPhase> {};

struct ColliderListener2D : ContactListener<OwnCollider2D, OverlapEnter2DPhase, OverlapStay2DPhase, OverlapExit2DPhase>,
                            IColliderListener2D {};
struct ColliderListenerEnter2D : ContactListener<OwnCollider2D, OverlapEnter2DPhase> {};
struct ColliderListenerStay2D : ContactListener<OwnCollider2D, OverlapStay2DPhase> {};
struct ColliderListenerExit2D : ContactListener<OwnCollider2D, OverlapExit2DPhase> {};

// Listeners for hits keep the object's body, where those for overlaps keep its collider.
struct CollisionListener : ContactListener<OwnRigidbody, HitEnterPhase, HitStayPhase, HitExitPhase>,
                           ICollisionListener {};
struct CollisionListenerEnter : ContactListener<OwnRigidbody, HitEnterPhase> {};
struct CollisionListenerStay : ContactListener<OwnRigidbody, HitStayPhase> {};
struct CollisionListenerExit : ContactListener<OwnRigidbody, HitExitPhase> {};

struct CollisionListener2D : ContactListener<OwnRigidbody2D, HitEnter2DPhase, HitStay2DPhase, HitExit2DPhase>,
                             ICollisionListener2D {};
struct CollisionListenerEnter2D : ContactListener<OwnRigidbody2D, HitEnter2DPhase> {};
struct CollisionListenerStay2D : ContactListener<OwnRigidbody2D, HitStay2DPhase> {};
struct CollisionListenerExit2D : ContactListener<OwnRigidbody2D, HitExit2DPhase> {};

void RegisterContactListeners();

}  // namespace Tavo::Physical
