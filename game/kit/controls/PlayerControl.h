#pragma once

#include "game/kit/controls/PlayerControlMode.h"
#include "game/kit/player/PlayerBase.h"

namespace Tavo::Game {

/// The part that turns touches into movement.
class PlayerControl : public PlayerBase {
public:
    virtual PlayerControlMode ControlMode() const = 0;

    void OnFrame() override;
    /// Once a frame, while the game is being played and the player takes input.
    virtual void UpdateImpl([[maybe_unused]] float deltaTime) {}
    /// Forgets the touch that is being followed.
    virtual void ClearInput() {}
    /// Whether a touch is being followed: the finger is down, though the player may be held where it is.
    virtual bool IsTouchHeld() const { return false; }

    static void Describe(TypeBuilder<PlayerControl>& type);
};

}  // namespace Tavo::Game
