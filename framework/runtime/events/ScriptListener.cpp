/*
 * Ties registration to a script's life: ListenOnlyActive picks either the enabled and disabled
 * steps or creation and teardown.
 */
#include "framework/runtime/events/ScriptListener.h"

namespace Tavo::Events {

void ScriptListener::OnCreated() {
    if (!ListenOnlyActive()) EventListener.Register();
}

void ScriptListener::OnEnabled() {
    if (ListenOnlyActive()) EventListener.Register();
}

void ScriptListener::OnDisabled() {
    if (ListenOnlyActive()) EventListener.DeRegister();
}

// Needs no condition: if OnDisabled has already deregistered, no dispatchers are left to visit.
void ScriptListener::OnTeardown() { EventListener.DeRegister(); }

void ScriptListener::Describe(TypeBuilder<ScriptListener>& type) { type.Base<Script>(); }

}  // namespace Tavo::Events
