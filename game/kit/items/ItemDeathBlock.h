#pragma once

#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// Kills the player that enters, which loses the level after the general settings' wait.
class ItemDeathBlock : public ItemBaseOf<Player> {
protected:
    void OnTargetEffect(Ref<Game::Player> target) override;
};

}  // namespace Tavo::Game
