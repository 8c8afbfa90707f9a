#pragma once

#include <SDL.h>

#include "engine/platform/input/KeyCode.h"

namespace Tavo::inline Engine {

/// None for a key that the engine does not know.
KeyCode KeyCodeOfNative(SDL_Keycode native);

}  // namespace Tavo::inline Engine
