#pragma once

#include "engine/Startup.h"
#include "engine/base/object/Delegate.h"

namespace Tavo::Game {

/// Registers every class of the framework and the game that assets may name, and adds their start-up hooks. Once for
/// a run, after `StartEngine`.
void RegisterGameTypes();

/// Starts the engine, registers the game, and loads its scene; `StopEngine` ends it all. From here on the game needs
/// only frames. `beforeScene` runs once the saves are open and before anything reads them or the screen's size.
///
/// Throws when another running copy has the data folder, and when the scene is missing.
void StartGame(const StartupOptions& options = {}, const Action& beforeScene = {});

}  // namespace Tavo::Game
