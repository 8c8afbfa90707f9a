/*
 * Checks the noise from its lattice numbers up: the hash of a lattice point, the wrapping of
 * coordinates, the curve between points and whole samples in one and two dimensions.
 */
#include "framework/maths/random/CubicNoise.h"

namespace Tavo::Maths::Noise {
namespace {

// Expected values were worked out in Python, in 32-bit wrapping arithmetic and then in doubles.
TEST(CubicNoise, RandomizeWrapsIn32Bits) {
    EXPECT_FLOAT_EQ(CubicNoise::Randomize(0, 0, 0), 0);
    EXPECT_FLOAT_EQ(CubicNoise::Randomize(7, 3, 0), -0.5721836090087891f);
    EXPECT_FLOAT_EQ(CubicNoise::Randomize(7, -2, 5), 0.803019106388092f);
    EXPECT_FLOAT_EQ(CubicNoise::Randomize(123, 100000, -77), 0.6628071665763855f);
}

TEST(CubicNoise, TileKeepsTheSignOfTheCoordinate) {
    // C++ leaves both a division by zero and INT_MIN % -1 undefined, so these pairs need an answer
    // of their own: the coordinate itself and 0.
    for (auto [coordinate, period, tiled] : {std::tuple{7, 3, 1}, {-7, 3, -1}, {7, -3, 1}, {5, 0, 5}, {INT_MIN, -1, 0}})
        EXPECT_EQ(CubicNoise::Tile(coordinate, period), tiled) << coordinate << " by " << period;
}

TEST(CubicNoise, SamplesFollowTheLatticeAndItsCurves) {
    const CubicNoise line(7, 7);
    // With points 7 apart, 21 falls exactly on point 3, so the sample is that point's number,
    // scaled and shifted, with nothing blended in.
    EXPECT_FLOAT_EQ(line.Sample(21), CubicNoise::Randomize(7, 3, 0) * 0.666666f + 0.166666f);
    EXPECT_NEAR(line.Sample(21), -0.21478936564446702, 1e-6);
    EXPECT_NEAR(line.Sample(10.5f), -0.2513481215463844, 1e-6);
    EXPECT_NEAR(line.Sample(-3.5f), -0.2749636078233779, 1e-6);

    EXPECT_NEAR(CubicNoise(123, 7, 16, 16).Sample(10.5f, 3.25f), 0.3156007301422134, 1e-6);
    EXPECT_NEAR(CubicNoise(123, 4, 3, 5).Sample(-6, 13), 0.6868239473324138, 1e-6);
    // The curve passes through the two middle values; the outer ones only bend it in between.
    EXPECT_EQ(CubicNoise::Interpolate(1, 2, 3, 4, 0), 2);
    EXPECT_EQ(CubicNoise::Interpolate(1, 2, 3, 4, 1), 3);
}

TEST(CubicNoise, RepeatsEveryPeriodOfOctaves) {
    // Points 4 apart that wrap after 5 columns and 3 rows repeat every 20 in x and every 12 in y.
    const CubicNoise noise(99, 4, 5, 3);
    for (float x : {4.0f, 5.5f, 7.25f, 13.0f}) {
        EXPECT_FLOAT_EQ(noise.Sample(x), noise.Sample(x + 20)) << x;
        for (float y : {4.5f, 6.0f}) {
            EXPECT_FLOAT_EQ(noise.Sample(x, y), noise.Sample(x + 20, y)) << x << ", " << y;
            EXPECT_FLOAT_EQ(noise.Sample(x, y), noise.Sample(x, y + 12)) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace Tavo::Maths::Noise
