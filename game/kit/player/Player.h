#pragma once

#include "game/kit/controls/PlayerControlMode.h"
#include "game/kit/player/PlayerBase.h"

namespace Tavo::Game {

class PlayerData;

/// The part that starts a player and ends its run.
class Player : public PlayerBase {
public:
    Shared<PlayerData> Data;  ///< The rank in force; null until the points first change.

    /// Resets every part, and puts the player on the map's spawn point, free to move.
    void Init();

    // These do nothing outside the playing phase. For the human player they also end the level.
    void Win();
    /// Puts the saved coins back to what they were at the last `Init`.
    void Lose();
    /// Like `Lose`, but the level ends only after the general settings' wait.
    void Die();

    /// Enables the controls of that mode, on the object and below it, and disables the others.
    virtual void SwitchControl(PlayerControlMode mode);

    static void Describe(TypeBuilder<Player>& type);

private:
    void Stop(bool isWin);
};

}  // namespace Tavo::Game
