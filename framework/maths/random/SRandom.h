#pragma once

#include <cstdint>

namespace Tavo::Maths {

/// A seeded linear congruential generator: the same seed gives the same numbers everywhere. Not for secrets.
class SRandom {
public:
    explicit SRandom(std::int64_t seed) : Seed(seed) {}

    std::int64_t Seed;  ///< The whole state.

    /// Any int, negative ones included.
    int Next();
    /// In [0, max); 0 when the range is empty.
    int Next(int max);
    /// In [min, max), or `min` when they are equal. A `max` below `min` throws OutOfRangeError before drawing.
    int Next(int min, int max);

private:
    /// The draw as a remainder in [0, range).
    std::int64_t NextBelow(std::int64_t range);
};

}  // namespace Tavo::Maths
