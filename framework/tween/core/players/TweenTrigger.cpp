/*
 * Maps the chosen action to the matching player control, so that one parameterless call can work a
 * player.
 */
#include "framework/tween/core/players/TweenTrigger.h"

namespace Tavo::Velora {

void TweenTrigger::OnTrigger() {
    // There is no default case, so a new action does nothing until it gets a case here.
    switch (Action) {
        case TriggerActionType::Play: PlayForward(Target); break;
        case TriggerActionType::PlayBackward: PlayBackward(Target); break;
        case TriggerActionType::Pause: Pause(Target); break;
        case TriggerActionType::Resume: Resume(Target); break;
        case TriggerActionType::Stop: Stop(Target); break;
    }
}

void TweenTrigger::Reset() {
    // This replaces a target that was already set, and leaves null if no player is found.
    Target = GetComponentInChildren<VeloraPlayer>();
    Action = TriggerActionType::Play;
}

void TweenTrigger::Describe(TypeBuilder<TweenTrigger>& type) {
    type.Base<Script>()
        .Field("Target", &TweenTrigger::Target)
        .Field("Action", &TweenTrigger::Action)
        .Method("OnTrigger", &TweenTrigger::OnTrigger);
}

}  // namespace Tavo::Velora
