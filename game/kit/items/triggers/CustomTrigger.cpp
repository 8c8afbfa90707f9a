/*
 * Runs the parts of a callback in order, skipping those not set, and keeps the running flag and
 * timer that subclasses build on.
 */
#include "game/kit/items/triggers/CustomTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/effects/GameEffect.h"

namespace Tavo::Game {

void TriggerCallback::Invoke() {
    if (Action) Action();
    if (Event.HasListeners()) Event.Invoke();
    if (Effect) Effect->Play();
}

// `Action` is not registered; it is set from code, as `TimerTrigger::Init` does.
void TriggerCallback::Describe(TypeBuilder<TriggerCallback>& type) {
    type.Field("Event", &TriggerCallback::Event).Field("Effect", &TriggerCallback::Effect);
}

bool CustomTrigger::Start() {
    if (!CanTrigger()) return false;
    IsRunning = true;
    Timer = 0;
    return true;
}

void CustomTrigger::Stop() {
    IsRunning = false;
    Timer = 0;
}

void CustomTrigger::Describe(TypeBuilder<CustomTrigger>& type) { type.Field("Callback", &CustomTrigger::Callback); }

}  // namespace Tavo::Game
