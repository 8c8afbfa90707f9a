#pragma once

#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// Does not let the player pass: it springs back.
class ItemMoveBack : public ItemBaseOf<Player> {
protected:
    void OnTargetEffect(Ref<Game::Player> target) override;
};

}  // namespace Tavo::Game
