/*
 * Raises a flag on the player's state and lowers it at the end, so the target must be a player.
 */
#include "game/kit/buffs/BuffInvincible.h"

#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

void BuffInvincible::StartImpl() { TargetPlayer()->State->IsInvincible = true; }

void BuffInvincible::EndImpl() { TargetPlayer()->State->IsInvincible = false; }

}  // namespace Tavo::Game
