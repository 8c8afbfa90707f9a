/*
 * Registers `MaxHp`, which `PlayerState::InitComponent` copies into `Hp` for each run.
 */
#include "game/kit/player/PlayerHealth.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void PlayerHealth::Describe(TypeBuilder<PlayerHealth>& type) {
    type.Base<PlayerBase>().Field("MaxHp", &PlayerHealth::MaxHp);
}

}  // namespace Tavo::Game
