/*
 * Generates random numbers with xoshiro256**, whose four state words are filled by SplitMix64.
 * Sources built without a seed draw theirs from one process-wide counter; after that each works on
 * its own state. The integer, floating-point and byte functions all derive their results from
 * NextBits.
 */
#include "engine/base/random/RandomSource.h"

#include <atomic>
#include <bit>
#include <limits>
#include <random>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {
namespace {

// SplitMix64: a counter with this stride, scrambled. It turns similar seeds into unrelated states.
constexpr std::uint64_t Stride = 0x9e3779b97f4a7c15ULL;

// Each step can be undone, so different inputs always give different outputs.
std::uint64_t Scramble(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

std::atomic<std::uint64_t>& SeedCounter() {
    static std::atomic<std::uint64_t> counter = [] {
        std::random_device entropy;
        return std::uniform_int_distribution<std::uint64_t>()(entropy);
    }();
    return counter;
}

}  // namespace

// The atomic addition hands each new source its own counter value, even across threads. With a
// fixed global seed, results therefore depend on the order in which sources are created.
RandomSource::RandomSource() : RandomSource(Scramble(SeedCounter() += Stride)) {}

RandomSource::RandomSource(std::uint64_t seed) {
    // Four different inputs scramble to four different words, so the state is never all zeros,
    // from which the generator could not escape.
    for (auto& word : _state) word = Scramble(seed += Stride);
}

// Affects only sources created without a seed from now on.
void RandomSource::SetGlobalSeed(std::uint64_t seed) { SeedCounter() = seed; }

std::uint64_t RandomSource::NextBits() {
    const std::uint64_t result = std::rotl(_state[1] * 5, 7) * 9;
    // Saved before _state[1] changes; the updates below build on one another, so their order
    // matters.
    const std::uint64_t shifted = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = std::rotl(_state[3], 45);
    return result;
}

int RandomSource::Next() { return Next(std::numeric_limits<int>::max()); }

std::int64_t RandomSource::NextInt64(std::int64_t min, std::int64_t max) {
    if (min > max) throw OutOfRangeError("The lower end of a random range is above its upper end.");
    if (min == max) return min;

    // Draws below the threshold are thrown away, so that every remainder is equally likely.
    const std::uint64_t width = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    // Equals 2^64 modulo the width. For a width of 10 it is 6: draws 0 to 5 are rejected, and the
    // number left divides evenly by 10.
    const std::uint64_t threshold = -width % width;
    std::uint64_t bits = NextBits();
    while (bits < threshold) bits = NextBits();
    // Unsigned arithmetic wraps, so even a range wider than the signed maximum works.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + bits % width);
}

// The top 53 bits fill a double's precision exactly, so the result is at least 0 and stays below
// 1.
double RandomSource::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

float RandomSource::NextFloat() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

void RandomSource::NextBytes(std::span<std::uint8_t> bytes) {
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(NextBits() >> 56);
}

}  // namespace Tavo::inline Engine
