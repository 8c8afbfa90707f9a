#pragma once

#include <cstdint>

namespace Tavo::Maths::Noise {

/// Smooth value noise in one and two dimensions: random values at whole multiples of the octave, joined by cubic
/// curves. A seed always gives the same noise, and along each axis it repeats every period octaves (for coordinates
/// of one sign). Integer steps wrap.
class CubicNoise {
public:
    static constexpr std::int32_t RndA = 134775813;
    static constexpr std::int32_t RndB = 1103515245;

    CubicNoise(std::int32_t seed, std::int32_t octave, std::int32_t periodX, std::int32_t periodY);
    CubicNoise(std::int32_t seed, std::int32_t octave) : CubicNoise(seed, octave, 2147483647, 2147483647) {}

    /// The lattice values of Randomize, scaled by two thirds and raised by a sixth in one dimension, and halved and
    /// raised by a quarter in two.
    float Sample(float x) const;
    float Sample(float x, float y) const;

    /// A value in [-1, 1) for a lattice point.
    static float Randomize(std::int32_t seed, std::int32_t x, std::int32_t y);
    /// The remainder, with the sign of `coordinate`; a period of 0 leaves it as it is.
    static std::int32_t Tile(std::int32_t coordinate, std::int32_t period);
    /// The cubic through b at 0 and c at 1, shaped by its neighbours a and d.
    static float Interpolate(float a, float b, float c, float d, float x);

private:
    std::int32_t _seed;
    std::int32_t _octave;
    std::int32_t _periodX;
    std::int32_t _periodY;
};

}  // namespace Tavo::Maths::Noise
