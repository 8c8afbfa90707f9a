/*
 * Each effect has the player's movement component refuse the way and bounce.
 */
#include "game/kit/items/ItemMoveBack.h"

#include "game/kit/player/PlayerMove.h"

namespace Tavo::Game {

void ItemMoveBack::OnTargetEffect(Ref<Game::Player> target) { target->Move->NotAllowMoveBounce(); }

}  // namespace Tavo::Game
