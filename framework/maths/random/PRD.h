#pragma once

#include "engine/base/random/RandomSource.h"
#include "framework/security/scrambled/Scrambled.h"

namespace Tavo::Maths {

/// A pseudo-random distribution: the chance of success starts at C and grows by C with each failure, until a success
/// is certain, so that successes come more evenly than independent draws at the same average. The state is scrambled
/// in memory. Main thread only.
class PRD {
public:
    /// A `targetProbability` outside [0, 1] counts as its nearer end.
    explicit PRD(float targetProbability);

    Security::cFloat Probability;
    Security::cFloat C;  ///< The chance added per attempt.
    Security::cInt K;    ///< The attempt to come, from 1.
    Security::cInt KMax;

    /// The chance of the next check.
    Security::cFloat PK() const { return C.Value() * static_cast<float>(K.Value()); }
    bool Check();

    /// The C whose average probability lies within `eps` of `probability`; after 24 halvings, the last one tried.
    static float CalcCFromP(float probability, float eps);
    /// The average probability that C gives. 0 unless `c` is above 0.
    static float CalcPFromC(float c);

    /// Shared by all distributions, made on first use, from the run's seed sequence.
    static RandomSource& Rand();
};

}  // namespace Tavo::Maths
