/*
 * Subscribes Play to the event on enabling and removes it on disabling. Both calls name the same
 * object and method, which is how the removal refers to the subscription. Event is read anew each
 * time, so it has to keep its value while the component is enabled.
 */
#include "game/ui/animation/VeloraPlayerEventTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/tween/core/players/VeloraPlayer.h"

namespace Tavo::Game {

void VeloraPlayerEventTrigger::OnEnabled() {
    EntityBase::OnEnabled();
    Events::Sirrel::Listen(Event, {this, &VeloraPlayerEventTrigger::Play});
}

void VeloraPlayerEventTrigger::OnDisabled() {
    EntityBase::OnDisabled();
    Events::Sirrel::Remove(Event, {this, &VeloraPlayerEventTrigger::Play});
}

void VeloraPlayerEventTrigger::Play() { Velora::Play(TweenPlayer, true); }

void VeloraPlayerEventTrigger::OnAuthoringReset() { TweenPlayer = GetComponent<Velora::VeloraPlayer>(); }

void VeloraPlayerEventTrigger::Describe(TypeBuilder<VeloraPlayerEventTrigger>& type) {
    type.Base<EntityBase>()
        .Field("TweenPlayer", &VeloraPlayerEventTrigger::TweenPlayer)
        .Field("Event", &VeloraPlayerEventTrigger::Event)
        .Method("Play", &VeloraPlayerEventTrigger::Play);
}

}  // namespace Tavo::Game
