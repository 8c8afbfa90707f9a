#pragma once

namespace Tavo::Game {

void RegisterTransportTypes();

}  // namespace Tavo::Game
