#pragma once

namespace Tavo::Game {

void RegisterFarmTypes();

}  // namespace Tavo::Game
