/*
 * Calls `Die` on the entering player at each effect, computer-steered ones included.
 */
#include "game/kit/items/ItemDeathBlock.h"

namespace Tavo::Game {

void ItemDeathBlock::OnTargetEffect(Ref<Game::Player> target) { target->Die(); }

}  // namespace Tavo::Game
