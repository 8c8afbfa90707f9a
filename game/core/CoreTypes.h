#pragma once

namespace Tavo::Game {

void RegisterCoreTypes();

}  // namespace Tavo::Game
