#pragma once

#include "game/kit/player/PlayerBase.h"

namespace Tavo::Game {

/// How much the player can take. The state starts each run at `MaxHp`.
class PlayerHealth : public PlayerBase {
public:
    int MaxHp = 100;

    static void Describe(TypeBuilder<PlayerHealth>& type);
};

}  // namespace Tavo::Game
