#pragma once

#include "game/kit/player/PlayerBase.h"

namespace Tavo::Game {

// Places in a player for a game to fill by deriving. They do nothing themselves, and a player may go without them.

class PlayerAttack : public PlayerBase {};
class PlayerAI : public PlayerBase {};
class PlayerFx : public PlayerBase {};

}  // namespace Tavo::Game
