#pragma once

#include "engine/base/object/Multicast.h"

/// The program's life as the scene sees it.
namespace Tavo::inline Engine::Application {

/// Start-up hooks: before the first scene loads, and after its creation and enable steps.
extern Multicast<void()> BeforeFirstScene;
extern Multicast<void()> AfterFirstScene;

/// False while a tool works on the scene without playing it.
bool IsPlaying();
void SetPlaying(bool isPlaying);

/// Tells the components, if this is a change, and then commits the key-value store. Call it between frames.
void SetPaused(bool isPaused);
bool IsPaused();

/// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

/// Tells the components, commits the key-value store, and destroys everything. Only the first call does anything.
void Quit();
/// True once the components have been told and teardown has begun. Nothing may create a singleton from then on.
bool IsTearingDown();

}  // namespace Tavo::inline Engine::Application
