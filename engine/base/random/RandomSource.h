#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Tavo::inline Engine {

/// A seedable generator (xoshiro256**) that gives the same numbers on every platform. Not for secrets, and not for
/// several threads at once.
///
/// Integer ranges leave out their upper end. An empty one gives its lower end and a reversed one throws
/// OutOfRangeError.
class RandomSource {
public:
    /// Takes the next seed of the process-wide sequence.
    RandomSource();
    explicit RandomSource(std::uint64_t seed);

    /// Restarts the process-wide seed sequence, which otherwise starts from the system's entropy. Called before any
    /// source is made, it makes a run repeat.
    static void SetGlobalSeed(std::uint64_t seed);

    /// In [0, the largest int).
    int Next();
    int Next(int max) { return Next(0, max); }
    int Next(int min, int max) { return static_cast<int>(NextInt64(min, max)); }
    std::int64_t NextInt64(std::int64_t min, std::int64_t max);
    std::uint64_t NextBits();

    /// In [0, 1).
    double NextDouble();
    /// In [0, 1).
    float NextFloat();
    void NextBytes(std::span<std::uint8_t> bytes);

private:
    std::array<std::uint64_t, 4> _state;
};

}  // namespace Tavo::inline Engine
