#pragma once

#include "engine/reflect/EnumNames.h"

namespace Tavo::Game {

/// The direction of a swipe, and its axis.
enum class UITouchEvent { Up, Down, Left, Right, Horizontal, Vertical };
TAVO_ENUM(UITouchEvent, Up, Down, Left, Right, Horizontal, Vertical)

}  // namespace Tavo::Game
