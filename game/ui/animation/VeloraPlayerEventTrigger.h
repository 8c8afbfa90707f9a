#pragma once

#include "game/core/app/GameEvent.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Velora {
class VeloraPlayer;
}  // namespace Tavo::Velora

namespace Tavo::Game {

/// Plays a tween player on each dispatch of a game event, while it is enabled.
class VeloraPlayerEventTrigger : public EntityBase {
public:
    Ref<Velora::VeloraPlayer> TweenPlayer;
    GameEvent Event{};

    void OnEnabled() override;
    void OnDisabled() override;

    void Play();

    void OnAuthoringReset();

    static void Describe(TypeBuilder<VeloraPlayerEventTrigger>& type);
};

}  // namespace Tavo::Game
