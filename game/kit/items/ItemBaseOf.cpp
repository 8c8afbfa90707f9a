/*
 * Holds the one instantiation for `Player` that the header declares extern.
 */
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

template class ItemBaseOf<Player>;

}  // namespace Tavo::Game
