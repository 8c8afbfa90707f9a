#pragma once

#include "game/kit/controls/PlayerControl.h"

namespace Tavo::Game {

/// Takes no input.
class PlayerControlEmpty : public PlayerControl {
public:
    PlayerControlMode ControlMode() const override { return PlayerControlMode::Empty; }
};

}  // namespace Tavo::Game
