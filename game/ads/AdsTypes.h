#pragma once

namespace Tavo::Game {

/// Makes the classes of game/ads known to the assets that name them.
void RegisterAdsTypes();

}  // namespace Tavo::Game
