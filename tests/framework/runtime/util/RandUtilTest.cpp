/*
 * Tests the random helpers in three ways: by replaying a seed, by counting many draws against
 * their weights, and by checking the bounds and refusals of shapes, lists, dates and strings.
 */
#include "framework/runtime/util/RandUtil.h"

#include <gmock/gmock.h>

namespace Tavo::Util {
namespace {

TEST(RandUtil, ASeedRepeatsAndThePlaneSavesADraw) {
    SetRandSeed(4);
    const float x = RandFloat(-1, 1), z = RandFloat(-1, 1);
    SetRandSeed(4);
    // The plane version leaves y at 0 without drawing for it, so z gets the second draw after the
    // seed.
    EXPECT_EQ(RandVector3(-1, 1, true), Vector3(x, 0, z));
    EXPECT_TRUE(std::isfinite(RandVector2().X));
    EXPECT_FLOAT_EQ(RandColor256().A, 256 / 255.0f);
}

TEST(RandUtil, ChancesFollowTheWeights) {
    SetRandSeed(1);
    std::map<char, int> counts;
    int trues = 0;
    for (int i = 0; i < 4000; ++i) {
        ++counts[RandUtil::Random(List<char>{'a', 'b', 'c'}, List<int>{0, 1, 3})];
        ++counts[RandUtil::Random(List<char>{'x', 'y'}, List<float>{0.1f, 0.3f})];
        trues += RandBool(0.75f);
    }
    EXPECT_EQ(counts['a'], 0);
    // Each of these has one chance in four: 1 of 1 + 3, 0.1 of 0.4, and 1 - 0.75, as RandBool
    // takes the chance of false.
    for (int quarter : {counts['b'], counts['x'], trues}) EXPECT_NEAR(quarter, 1000, 120);
}

TEST(RandUtil, DrawsStayInsideTheirShapeOrAreRefused) {
    for (int i = 0; i < 200; ++i) ASSERT_LT(Vector3::Distance(RandVector3({5, 1, 5}, 2, true), {5, 1, 5}), 2);
    EXPECT_THROW(RandVector3(Vector3(), 0), ArgumentError);
    // This sphere only touches the plane y = 0, which leaves no point inside it.
    EXPECT_THROW(RandVector3({0, -2, 0}, 2, true), ArgumentError);
    EXPECT_THAT(RandIntList(INT_MAX - 1, INT_MAX, 2), testing::UnorderedElementsAre(INT_MAX - 1, INT_MAX));
    EXPECT_THROW(RandIntList(1, 3, 4, true), OutOfRangeError);
    EXPECT_EQ(RandDateTime(DateTime(2020, 1, 1), DateTime(2021, 1, 1)).Year(), 2020);

    EXPECT_THAT(RandNumAndCharString(99, false), testing::MatchesRegex("[0-9a-z]{99}"));
    EXPECT_THAT(RandNumAndCharString(99), testing::ContainsRegex("[A-Z]"));
    EXPECT_THAT(RandHexString(99), testing::MatchesRegex("[0-9a-f]{99}"));
    EXPECT_THAT(StringToRand("aé"), testing::AnyOf("aé", "éa"));
}

}  // namespace
}  // namespace Tavo::Util
