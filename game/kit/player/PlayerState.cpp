/*
 * Resets the run's values, holds the coin snapshot that a lost run returns to, and passes point
 * changes on to the render part.
 */
#include "game/kit/player/PlayerState.h"

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/save/SaveManager.h"
#include "game/kit/player/PlayerHealth.h"
#include "game/kit/player/PlayerRender.h"

namespace Tavo::Game {

void PlayerState::InitComponent() {
    Hp = Health->MaxHp;
    Point = 0;
    // Matches no row, so the next `RefreshRender` with points builds a model even for rank 0.
    Rank = -1;
    PointChanged = false;
    EnableMove = false;
    EnableInput = false;
    AutoMove = false;
    KeepDirection = false;
    LimitTurnRange = false;
    IsInvincible = false;
    SpeedMultiply = 1;
    EndlessRewardRate = 1;
    CacheSave();
}

void PlayerState::CacheSave() { _cacheCoin = Save()->Coin.Value(); }

void PlayerState::RestoreSave() { Save()->Coin.SetValue(_cacheCoin); }

void PlayerState::ChangePoint(int diff) {
    PointChanged = true;
    // A loss larger than the balance leaves none: 30 points and a `diff` of -50 give 0.
    Point = std::max(0, WrappingAdd(Point, diff));
    Render->RefreshRender(Point);
}

void PlayerState::Describe(TypeBuilder<PlayerState>& type) {
    type.Base<PlayerBase>().Method("ChangePoint", &PlayerState::ChangePoint);
}

}  // namespace Tavo::Game
