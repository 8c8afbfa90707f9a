#pragma once

/// A clock that never goes back and ignores the time scale. It can be read from any thread.
namespace Tavo::inline Engine::RealTime {

/// Seconds since the program started.
double Seconds();

/// Stops the clock at this reading, until it is set again: for tests and scripted runs.
void Set(double seconds);

}  // namespace Tavo::inline Engine::RealTime
