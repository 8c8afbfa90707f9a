#pragma once

#include "engine/base/maths/Vector2.h"

/// The picture's size in pixels. It follows the window; with no window it is what was set, at first 1080 by 1920.
namespace Tavo::inline Engine::Screen {

int Width();
int Height();
Vector2 Size();

/// Throws ArgumentError unless both are positive.
void SetSize(int width, int height);

}  // namespace Tavo::inline Engine::Screen
