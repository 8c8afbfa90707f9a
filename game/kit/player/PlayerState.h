#pragma once

#include "engine/base/numbers/Decimal.h"
#include "game/kit/player/PlayerBase.h"

namespace Tavo::Game {

/// What changes about a player during a run. All but `Index`, `IsPlayer` and `TurnRange` is reset by `Player::Init`.
class PlayerState : public PlayerBase {
public:
    int Index = 0;          ///< In the level's list of players.
    bool IsPlayer = false;  ///< The one human player.
    int Hp = 0;
    int Point = 0;
    int Rank = -1;              ///< The row of the rank table in force; -1 until the points first change.
    bool PointChanged = false;  ///< Having no points loses the level only once this is set.
    bool EnableMove = false;
    bool EnableInput = false;
    bool AutoMove = false;       ///< The path control runs on without a touch.
    bool KeepDirection = false;  ///< The path control does not turn the player along the path.
    bool LimitTurnRange = false;
    Vector2 TurnRange;  ///< How far to the left and right the current path reaches.
    bool IsInvincible = false;
    float SpeedMultiply = 1;
    float EndlessRewardRate = 1;

    void InitComponent() override;

    /// Remembers the saved coins, for `RestoreSave`.
    void CacheSave();
    /// Undoes all earning and all spending since `CacheSave`.
    void RestoreSave();

    /// The points stop at 0. The player's look follows its rank.
    void ChangePoint(int diff);

    static void Describe(TypeBuilder<PlayerState>& type);

private:
    Decimal _cacheCoin;
};

}  // namespace Tavo::Game
