/*
 * Splits a coordinate into a lattice cell and a fraction within it, hashes the lattice points
 * around that cell and joins them with a cubic. In two dimensions four cubics run along x, and a
 * fifth runs along y through their results. Samples change no state, so the same object and
 * coordinates give the same value.
 */
#include "framework/maths/random/CubicNoise.h"

#include <cmath>

#include "engine/base/Numeric.h"

namespace Tavo::Maths::Noise {
namespace {

struct Cell {
    std::int32_t Index;
    float Fraction;
};

Cell CellOf(float coordinate, std::int32_t octave) {
    const float scaled = coordinate / static_cast<float>(octave);
    const std::int32_t index = FloorTo<std::int32_t>(scaled);
    return {index, scaled - static_cast<float>(index)};
}

}  // namespace

CubicNoise::CubicNoise(std::int32_t seed, std::int32_t octave, std::int32_t periodX, std::int32_t periodY)
    : _seed(seed), _octave(octave), _periodX(periodX), _periodY(periodY) {}

float CubicNoise::Randomize(std::int32_t seed, std::int32_t x, std::int32_t y) {
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    const auto a = static_cast<std::uint32_t>(RndA);
    const auto b = static_cast<std::uint32_t>(RndB);
    // Unsigned throughout, because these products overflow as a matter of course: unsigned words
    // wrap, where signed overflow would be undefined.
    const std::uint32_t h =
        (((ux ^ uy) * a) ^ (static_cast<std::uint32_t>(seed) + ux)) * (((b * ux) << 16) ^ (b * uy - a));
    return static_cast<float>(static_cast<std::int32_t>(h)) / 2147483647.0f;
}

std::int32_t CubicNoise::Tile(std::int32_t coordinate, std::int32_t period) {
    return WrappingRemainder(coordinate, period);
}

float CubicNoise::Interpolate(float a, float b, float c, float d, float x) {
    // The curve can leave the range of its inputs: 0, 1, 1, 0 gives p = 0 and, at x = 0.5, 1.25.
    const float p = (d - c) - (a - b);
    return b + x * ((c - a) + x * ((a - b - p) + x * p));
}

float CubicNoise::Sample(float x) const {
    const auto [xi, u] = CellOf(x, _octave);
    float v[4];
    // k - 1 runs from -1 to 2: the point before the cell, its two ends and the point after.
    for (int k = 0; k < 4; ++k) v[k] = Randomize(_seed, Tile(WrappingAdd(xi, k - 1), _periodX), 0);
    return Interpolate(v[0], v[1], v[2], v[3], u) * 0.666666f + 0.166666f;
}

float CubicNoise::Sample(float x, float y) const {
    const auto [xi, ux] = CellOf(x, _octave);
    const auto [yi, uy] = CellOf(y, _octave);
    float rows[4];
    for (int i = 0; i < 4; ++i) {
        const std::int32_t ty = Tile(WrappingAdd(yi, i - 1), _periodY);
        float v[4];
        for (int k = 0; k < 4; ++k) v[k] = Randomize(_seed, Tile(WrappingAdd(xi, k - 1), _periodX), ty);
        rows[i] = Interpolate(v[0], v[1], v[2], v[3], ux);
    }
    return Interpolate(rows[0], rows[1], rows[2], rows[3], uy) * 0.5f + 0.25f;
}

}  // namespace Tavo::Maths::Noise
