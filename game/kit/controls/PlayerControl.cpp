/*
 * Gates `UpdateImpl`: a control that keeps this `OnFrame` does not see presses or releases made
 * while play or input is off.
 */
#include "game/kit/controls/PlayerControl.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

void PlayerControl::OnFrame() {
    if (IsGaming() && State->EnableInput) UpdateImpl(DeltaTime());
}

void PlayerControl::Describe(TypeBuilder<PlayerControl>& type) { type.Base<PlayerBase>(); }

}  // namespace Tavo::Game
