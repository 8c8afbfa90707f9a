/*
 * Gives each control mode an explicit number, so reordering the names changes no value.
 */
#pragma once

#include "engine/reflect/EnumNames.h"

namespace Tavo::Game {

enum class PlayerControlMode { Empty = -1, Path = 0, Omnidirectional = 1, Shoot = 2, Throw = 3, Fps = 4 };
TAVO_ENUM(PlayerControlMode, Empty, Path, Omnidirectional, Shoot, Throw, Fps)

}  // namespace Tavo::Game
