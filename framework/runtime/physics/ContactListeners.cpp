/*
 * Registers the sixteen concrete listeners: for overlaps and hits, in 3D and 2D, one with all
 * three phases and one for each phase alone. A listener added to ContactListeners.h needs its
 * entry here too.
 */
#include "framework/runtime/physics/ContactListeners.h"

#include "engine/reflect/Registry.h"

namespace Tavo::Physical {

void RegisterContactListeners() {
    Registry::Register<ColliderListener, ColliderListenerEnter, ColliderListenerStay, ColliderListenerExit>();
    Registry::Register<ColliderListener2D, ColliderListenerEnter2D, ColliderListenerStay2D, ColliderListenerExit2D>();
    Registry::Register<CollisionListener, CollisionListenerEnter, CollisionListenerStay, CollisionListenerExit>();
    Registry::Register<CollisionListener2D, CollisionListenerEnter2D, CollisionListenerStay2D,
                       CollisionListenerExit2D>();
}

}  // namespace Tavo::Physical
