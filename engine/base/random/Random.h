#pragma once

#include <cstdint>

/// The engine's shared random source, for the main thread.
namespace Tavo::inline Engine::Random {

/// Restarts the sequence, which otherwise starts from the process-wide seed sequence.
void InitState(std::uint64_t seed);

/// In [0, 1].
float Value();
/// Both ends can come up, in either order.
float Range(float min, float max);
/// Leaves out `max`, unless it equals `min`. Throws OutOfRangeError for reversed ends.
int Range(int min, int max);

}  // namespace Tavo::inline Engine::Random
