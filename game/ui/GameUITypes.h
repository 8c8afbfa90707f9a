#pragma once

namespace Tavo::Game {

/// Makes the pages, widgets, stores and themes known to assets.
void RegisterGameUITypes();

}  // namespace Tavo::Game
