#pragma once

namespace Tavo::Game {

void RegisterTouchTypes();

}  // namespace Tavo::Game
