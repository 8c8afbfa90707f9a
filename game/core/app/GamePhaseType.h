#pragma once

#include "engine/reflect/EnumNames.h"

namespace Tavo::Game {

/// Bits, so that a condition can name several phases. `None` has them all.
enum class GamePhaseType {
    None = -1,
    Ready = 1,
    Start = 2,
    Gaming = 4,
    Pause = 8,
    Win = 16,
    Lose = 32,
    Endless = 64,
    Reward = 128
};
TAVO_ENUM(GamePhaseType, None, Ready, Start, Gaming, Pause, Win, Lose, Endless, Reward)

}  // namespace Tavo::Game
