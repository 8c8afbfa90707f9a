#pragma once

namespace Tavo::Bench {

/// Starts the engine, unless it runs already, with no window, a fixed seed and a temporary data folder.
void EnsureEngine();
/// Stops it, if that started it. The program does so before it ends.
void ReleaseEngine();

}  // namespace Tavo::Bench
