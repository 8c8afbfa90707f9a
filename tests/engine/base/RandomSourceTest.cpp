/*
 * Checks that random sources repeat under a seed and draw without visible bias. The statistical
 * tests use fixed seeds, so they give the same outcome on each run.
 */
#include "engine/base/random/RandomSource.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/random/Random.h"

namespace Tavo {
namespace {

TEST(RandomSource, GlobalSeedRepeatsARunWhileSourcesStillDiffer) {
    const auto run = [] {
        // Resetting the seed restarts the series from which unseeded sources get their own.
        RandomSource::SetGlobalSeed(7);
        RandomSource first, second;
        return std::pair{first.NextBits(), second.NextBits()};
    };
    const auto draws = run();
    EXPECT_EQ(run(), draws);
    EXPECT_NE(draws.first, draws.second);
}

TEST(RandomSource, IntegersCoverTheirRangeEvenly) {
    RandomSource source(1);
    std::map<int, int> counts;
    // The upper bound is left out, so only -1, 0 and 1 can appear.
    for (int i = 0; i < 30000; ++i) ++counts[source.Next(-1, 2)];
    ASSERT_EQ(counts.size(), 3u);
    // The tolerance is nearly five standard deviations of about 82.
    for (int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 10000, 400);

    EXPECT_EQ(source.Next(4, 4), 4);
    EXPECT_THROW(source.Next(5, 4), OutOfRangeError);
    // The width of this range does not fit a signed 64-bit integer.
    EXPECT_NE(source.NextInt64(INT64_MIN, INT64_MAX), source.NextInt64(INT64_MIN, INT64_MAX));
}

TEST(RandomSource, FractionsAverageAHalf) {
    RandomSource source(2);
    double doubles = 0, floats = 0;
    for (int i = 0; i < 10000; ++i) {
        doubles += source.NextDouble();
        floats += source.NextFloat();
    }
    EXPECT_NEAR(doubles, 5000, 120);
    EXPECT_NEAR(floats, 5000, 120);
}

}  // namespace
}  // namespace Tavo
