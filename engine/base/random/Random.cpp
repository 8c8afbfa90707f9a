#include "engine/base/random/Random.h"

#include "engine/base/maths/Mathf.h"
#include "engine/base/random/RandomSource.h"

namespace Tavo::inline Engine::Random {
namespace {

RandomSource& Source() {
    static RandomSource source;
    return source;
}

}  // namespace

void InitState(std::uint64_t seed) { Source() = RandomSource(seed); }

float Value() {
    constexpr int Steps = 1 << 24;  // As many as a float can tell apart below 1.
    return static_cast<float>(Source().Next(Steps + 1)) / Steps;
}

float Range(float min, float max) { return Mathf::LerpUnclamped(min, max, Value()); }

int Range(int min, int max) { return Source().Next(min, max); }

}  // namespace Tavo::inline Engine::Random
