#include "framework/maths/random/PRD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Numeric.h"

namespace Tavo::Maths {
namespace {

constexpr int MaxHalvings = 24;

}  // namespace

RandomSource& PRD::Rand() {
    static RandomSource random;
    return random;
}

PRD::PRD(float targetProbability) {
    const float p = std::clamp(targetProbability, 0.0f, 1.0f);
    Probability = p;
    // The search stops within its tolerance, short of 1, so a certain target would sometimes fail.
    C = p >= 1 ? 1.0f : CalcCFromP(p, 0.01f);
    KMax = TruncateTo<int>(1.0f / C.Value());
    K = 1;
}

bool PRD::Check() {
    const auto r = static_cast<float>(Rand().NextDouble());
    if (PK() >= r) {
        K = 1;
        return true;
    }
    // No reset at KMax: the chance goes on rising until a success is certain, as CalcPFromC reckons.
    ++K;
    return false;
}

float PRD::CalcCFromP(float probability, float eps) {
    float lo = 0;
    float hi = 1;
    float c = 0;
    for (int halving = 0; halving < MaxHalvings; ++halving) {
        c = (lo + hi) / 2;
        const float q = CalcPFromC(c);
        if (std::abs(q - probability) <= eps) return c;
        if (q < probability)
            lo = c;
        else
            hi = c;
    }
    return c;
}

float PRD::CalcPFromC(float c) {
    if (!(c > 0)) return 0;
    // The mean number of attempts to a success; the last round's chance is capped at a certainty.
    float sum = 0;
    float prod = 1;
    for (std::int64_t i = 1;; ++i) {
        const float step = c * static_cast<float>(i);
        const float chance = std::min(step, 1.0f);
        sum += prod * chance * static_cast<float>(i);
        prod *= 1 - chance;
        // Below the smallest normal float the rest of the sum is far under its last digit, and the product would
        // stick at a subnormal for up to 1 / c rounds.
        if (step >= 1 || prod < std::numeric_limits<float>::min()) break;
    }
    return 1 / sum;
}

}  // namespace Tavo::Maths
