#pragma once

namespace Tavo::Game {

void RegisterSceneryTypes();

}  // namespace Tavo::Game
