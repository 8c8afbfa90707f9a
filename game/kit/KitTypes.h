#pragma once

namespace Tavo::Game {

/// Makes the player's parts, paths, buffs, stacks, items and placement tools known to assets.
void RegisterKitTypes();

}  // namespace Tavo::Game
