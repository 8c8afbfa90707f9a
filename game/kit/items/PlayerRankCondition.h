#pragma once

#include "game/core/app/Conditions.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

/// Compares the player's rank, -1 before its points first change.
class PlayerRankCondition : public ValueCompareConditionOf<Player> {
public:
    float GetCompareValue(Ref<Game::Player> target) override { return static_cast<float>(target->State->Rank); }
};

}  // namespace Tavo::Game
