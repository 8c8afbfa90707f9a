/*
 * Holds the one instantiation that the header's `extern template` relies on.
 */
#include "game/kit/items/breakable/ItemBreakable.h"

namespace Tavo::Game {

template class ItemBreakableOf<Player>;

}  // namespace Tavo::Game
