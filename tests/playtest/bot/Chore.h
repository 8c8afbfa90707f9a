#pragma once

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector2.h"

namespace Tavo::Game {
class WorldMapArea;
}

namespace Tavo::Playtest {

/// What an area needs next, as places for the train to pass over.
struct Chore {
    enum class Kind { None, Gather, Work, Plant, Harvest };

    Kind What = Kind::None;
    List<Vector2> Spots = {};
    float Reach = 0;  ///< How near the train must pass.

    /// What lies about comes first, unless the train has no room for it. `None` while the crop is growing.
    static Chore Of(const Game::WorldMapArea& area);
};

/// The mean price of what an area yields over a whole round of its phases; 0 for one that cannot be worked.
float YieldOf(const Game::WorldMapArea& area);

}  // namespace Tavo::Playtest
