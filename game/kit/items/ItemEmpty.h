#pragma once

#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// Does nothing of its own: only its effect steps run.
class ItemEmpty : public ItemBaseOf<Player> {
protected:
    void OnTargetEffect(Ref<Game::Player>) override {}
};

}  // namespace Tavo::Game
