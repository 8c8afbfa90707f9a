/*
 * Checks a seeded generator against fixed sequences, so a change to its recurrence, or to how
 * draws are fitted into a range, shows up at once.
 */
#include "framework/maths/random/SRandom.h"

#include "engine/base/Error.h"

namespace Tavo::Maths {
namespace {

// Expected draws were worked out in Python from the recurrence.
TEST(SRandom, RepeatsTheSequenceOfItsSeed) {
    SRandom zero(0);
    // The draw comes from the seed's bits above the lowest 16, and 12345 has none there, so the
    // first number is 0.
    EXPECT_EQ(zero.Next(), 0);
    EXPECT_EQ(zero.Seed, 12345);
    for (int expected : {207868892, 1862117125, -969288091, -2075259477, -5586400}) EXPECT_EQ(zero.Next(), expected);
    EXPECT_EQ(zero.Seed, -6626202792855921526);

    SRandom negative(-987654321);
    for (int expected : {-312655486, 308117926, -404810634, 1135121802, -166910232, -39973093})
        EXPECT_EQ(negative.Next(), expected);
}

TEST(SRandom, RangesHoldNegativeDraws) {
    // The raw draws from 42 are 707209, -1058815350, -522011739, -471014539, 429438497, -2025225147, ...
    SRandom below(42);
    // A negative remainder is lifted by the size of the range: -522011739 leaves -9, which becomes
    // 1.
    for (int expected : {9, 0, 1, 1, 7, 3, 5, 5}) EXPECT_EQ(below.Next(10), expected);
    SRandom between(42);
    for (int expected : {-4, 1, 4, 0, 0, 4, 4, -4}) EXPECT_EQ(between.Next(-5, 7), expected);

    SRandom wide(7);
    for (int i = 0; i < 1000; ++i) {
        // This range is wider than an int can count, so its size must be worked out in a wider
        // type.
        const int value = wide.Next(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        EXPECT_GE(wide.Next(3), 0);
    }
    // An empty range gives its lower bound instead of dividing by zero.
    EXPECT_EQ(wide.Next(4, 4), 4);
    EXPECT_EQ(wide.Next(0), 0);
}

TEST(SRandom, AReversedRangeFailsBeforeDrawing) {
    SRandom random(9);
    try {
        random.Next(5, 3);
        ADD_FAILURE();
    } catch (const OutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "'5' cannot be greater than 3.");
    }
    EXPECT_EQ(random.Seed, 9);
}

}  // namespace
}  // namespace Tavo::Maths
