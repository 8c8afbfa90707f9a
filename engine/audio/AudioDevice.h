#pragma once

#include <vector>

/// Where sound goes. Until a device is opened, and when none can be, everything plays silently.
namespace Tavo::inline Engine::AudioDevice {

inline constexpr int LoopbackFrequency = 44100;

/// Opens the system's default device; with none, logs one line.
void Open();
/// Opens a device that is heard only through `Render`, for tests and tools.
void OpenLoopback();
void Close();

/// Holds all sound, as while the game is in the background.
void SetPaused(bool isPaused);

/// The next stretch of the loopback device's output: left and right in turn, from -1 to 1.
std::vector<float> Render(float seconds);

}  // namespace Tavo::inline Engine::AudioDevice
