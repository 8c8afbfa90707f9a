/*
 * Checks the conversion between the constant C and the average probability P, and the attempts
 * whose chance, C times K, grows until one succeeds. The random source is shared by the PRD
 * objects, so tests that count or foresee draws seed it first.
 */
#include "framework/maths/random/PRD.h"

#include <cmath>

namespace Tavo::Maths {
namespace {

TEST(PRD, AverageProbabilityCapsTheLastRoundAtACertainty) {
    // With C = 0.3 the fourth attempt is certain: 1 / (0.3 + 2·0.7·0.6 + 3·0.7·0.4·0.9 + 4·0.7·0.4·0.1) = 1 / 2.008.
    EXPECT_NEAR(PRD::CalcPFromC(0.3f), 1 / 2.008, 1e-5);
    EXPECT_FLOAT_EQ(PRD::CalcPFromC(1), 1);
    EXPECT_FLOAT_EQ(PRD::CalcPFromC(2.5f), 1);
    // NaN fails every comparison, so it has to end up with the values that are not positive.
    for (float nonPositive : {0.0f, -0.5f, NAN}) EXPECT_EQ(PRD::CalcPFromC(nonPositive), 0) << nonPositive;
}

TEST(PRD, BisectionEndsEvenForATargetItCannotReach) {
    for (float target : {0.05f, 0.25f, 0.5f, 0.7f, 0.95f})
        EXPECT_NEAR(PRD::CalcPFromC(PRD::CalcCFromP(target, 0.01f)), target, 0.01f) << target;
    // A target out of reach drives the bisection to the nearer end of the range from 0 to 1.
    EXPECT_NEAR(PRD::CalcCFromP(2, 0.01f), 1, 1e-6);
    EXPECT_NEAR(PRD::CalcCFromP(-1, 0.01f), 0, 1e-6);
    EXPECT_GE(PRD::CalcCFromP(NAN, 0.01f), 0);
}

TEST(PRD, SucceedsAtItsTargetRateOnAverage) {
    PRD::Rand() = RandomSource(2026);
    for (float target : {0.2f, 0.5f, 0.7f}) {
        PRD prd(target);
        int successes = 0;
        constexpr int Checks = 100000;
        for (int i = 0; i < Checks; ++i) successes += prd.Check();
        EXPECT_NEAR(successes / static_cast<double>(Checks), target, 0.015) << target;
    }
}

TEST(PRD, ChanceGrowsWithEachFailureAndResetsOnSuccess) {
    PRD::Rand() = RandomSource(77);
    // A second source with the same seed foretells each check, which holds only while Check draws
    // exactly one NextDouble each time.
    RandomSource twin(77);
    PRD prd(0.5f);
    EXPECT_NEAR(prd.Probability, 0.5f, 1e-6);
    // The division is cut to a whole number: a C of 0.3 would give 3.
    EXPECT_EQ(prd.KMax, static_cast<int>(1 / prd.C.Value()));
    int k = 1;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(prd.K, k);
        const bool expected = prd.C.Value() * static_cast<float>(k) >= static_cast<float>(twin.NextDouble());
        EXPECT_EQ(prd.Check(), expected);
        k = expected ? 1 : k + 1;
    }
}

TEST(PRD, ATargetAboveOneIsACertainty) {
    PRD prd(3);
    EXPECT_EQ(prd.Probability, 1.0f);
    EXPECT_EQ(prd.C, PRD(1).C.Value());
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(prd.Check());
}

}  // namespace
}  // namespace Tavo::Maths
