/*
 * Generates, for each phase of contact, an interface with one pure handler and a class that
 * implements it. A call to the handler goes to the added receivers first and to the authored event
 * second, with the same contact. Virtual inheritance lets a listener that joins several phases
 * keep a single engine handler base. The macro also turns the event's name into the name of the
 * described field, so renaming that argument changes both. Each group of three is followed by an
 * interface that joins them.
 */
#pragma once

#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/3d/Collider.h"
#include "engine/scene/events/AuthoredEvent.h"
#include "framework/runtime/physics/ColliderCallback.h"

namespace Tavo::Physical {

using ColliderEvent = AuthoredEvent<Ref<Collider>>;
using Collider2DEvent = AuthoredEvent<Ref<Collider2D>>;
using CollisionEvent = AuthoredEvent<const Collision&>;
using Collision2DEvent = AuthoredEvent<const Collision2D&>;

/// One phase of contact: the interface with its handler, and the part of a listener that passes the contact first to
/// the receivers that code added and then to the event that assets can listen to.
#define TAVO_CONTACT_PHASE(Phase, Interface, EngineHandler, Source, Handler, Callbacks, Event) \
    struct Interface : virtual EngineHandler {                                                 \
        void Handler(ContactOf<Source> other) override = 0;                                    \
    };                                                                                         \
    class Phase : public virtual Interface {                                                   \
    public:                                                                                    \
        ColliderCallback<Source> Callbacks;                                                    \
        AuthoredEvent<ContactOf<Source>> Event;                                                \
        void Handler(ContactOf<Source> other) override {                                       \
            Callbacks.Trigger(other);                                                          \
            Event.Invoke(other);                                                               \
        }                                                                                      \
                                                                                               \
    protected:                                                                                 \
        void ClearPhase() {                                                                    \
            Callbacks.Clear();                                                                 \
            Event.RemoveAllListeners();                                                        \
        }                                                                                      \
        static void DescribePhase(auto& type) { type.Field(#Event, &Phase::Event); }           \
    };

// clang-format off
TAVO_CONTACT_PHASE(OverlapEnterPhase, IColliderListenerEnter, ContactHandler, Collider, OnOverlapEnter, onOverlapEnter, OverlapEnterEvent)
TAVO_CONTACT_PHASE(OverlapStayPhase, IColliderListenerStay, ContactHandler, Collider, OnOverlapStay, onOverlapStay, OverlapStayEvent)
TAVO_CONTACT_PHASE(OverlapExitPhase, IColliderListenerExit, ContactHandler, Collider, OnOverlapExit, onOverlapExit, OverlapExitEvent)
struct IColliderListener : virtual IColliderListenerEnter, virtual IColliderListenerStay, virtual IColliderListenerExit {};

// The 2D phases build on ContactHandler2D. Handler names must match its virtual functions exactly,
// because the generated overrides do not compile otherwise. The joined interface comes after the
// three lines that generate its bases.
TAVO_CONTACT_PHASE(OverlapEnter2DPhase, IColliderListenerEnter2D, ContactHandler2D, Collider2D, OnOverlapEnter2D, onOverlapEnter2D, OverlapEnter2DEvent)
TAVO_CONTACT_PHASE(OverlapStay2DPhase, IColliderListenerStay2D, ContactHandler2D, Collider2D, OnOverlapStay2D, onOverlapStay2D, OverlapStay2DEvent)
TAVO_CONTACT_PHASE(OverlapExit2DPhase, IColliderListenerExit2D, ContactHandler2D, Collider2D, OnOverlapExit2D, onOverlapExit2D, OverlapExit2DEvent)
struct IColliderListener2D : virtual IColliderListenerEnter2D, virtual IColliderListenerStay2D, virtual IColliderListenerExit2D {};

// Here the source is Collision, so ContactOf gives a const reference to the record and not a
// handle as for a collider. Overlaps and hits in 3D share ContactHandler; each phase overrides one
// of its handlers and leaves the others as they are.
TAVO_CONTACT_PHASE(HitEnterPhase, ICollisionListenerEnter, ContactHandler, Collision, OnHitEnter, onHitEnter, HitEnterEvent)
TAVO_CONTACT_PHASE(HitStayPhase, ICollisionListenerStay, ContactHandler, Collision, OnHitStay, onHitStay, HitStayEvent)
TAVO_CONTACT_PHASE(HitExitPhase, ICollisionListenerExit, ContactHandler, Collision, OnHitExit, onHitExit, HitExitEvent)
struct ICollisionListener : virtual ICollisionListenerEnter, virtual ICollisionListenerStay, virtual ICollisionListenerExit {};

// As an example, OnHitEnter2D triggers onHitEnter2D and then invokes HitEnter2DEvent, which is
// described under that same name. Callbacks and events have a name of their own in each phase, so
// a listener with all three can use them unqualified; ClearPhase and DescribePhase repeat, and
// need the phase in front.
TAVO_CONTACT_PHASE(HitEnter2DPhase, ICollisionListenerEnter2D, ContactHandler2D, Collision2D, OnHitEnter2D, onHitEnter2D, HitEnter2DEvent)
TAVO_CONTACT_PHASE(HitStay2DPhase, ICollisionListenerStay2D, ContactHandler2D, Collision2D, OnHitStay2D, onHitStay2D, HitStay2DEvent)
TAVO_CONTACT_PHASE(HitExit2DPhase, ICollisionListenerExit2D, ContactHandler2D, Collision2D, OnHitExit2D, onHitExit2D, HitExit2DEvent)
struct ICollisionListener2D : virtual ICollisionListenerEnter2D, virtual ICollisionListenerStay2D, virtual ICollisionListenerExit2D {};
// clang-format on

#undef TAVO_CONTACT_PHASE

}  // namespace Tavo::Physical
