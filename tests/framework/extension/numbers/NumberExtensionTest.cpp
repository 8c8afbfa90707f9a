/*
 * Checks the helpers for integers, floating-point numbers, decimals and booleans, mostly at the
 * edges: reversed bounds, ties in rounding, the smallest integer, negative input and empty
 * predicates.
 */
#include "framework/extension/numbers/BooleanExtensions.h"
#include "framework/extension/numbers/DecimalExtension.h"
#include "framework/extension/numbers/DoubleExtension.h"
#include "framework/extension/numbers/FloatExtension.h"
#include "framework/extension/numbers/IntExtension.h"
#include "framework/extension/numbers/LongExtension.h"

namespace Tavo::Extension {
namespace {

TEST(NumberExtension, ClampsRoundsAndRanges) {
    // With the bounds the wrong way round, the upper one wins.
    EXPECT_EQ(IntExtension::Clamp(5, 10, 3), 3);
    EXPECT_EQ(FloatExtension::ClampMin0(-2.5f), 0);
    EXPECT_EQ(LongExtension::InRange(std::int64_t{6}, 3, 5, -1), -1.0);
    EXPECT_EQ(DecimalExtension::RoundToTwoDecimalPoints(Decimal::Parse("1.015")), Decimal::Parse("1.02"));
    // 0.125 is exact in binary and so a true tie, which goes to the even digit: 0.12, not 0.13.
    EXPECT_EQ(DoubleExtension::RoundDecimalPoints(0.125, 2), 0.12);
    EXPECT_THROW(FloatExtension::RoundDecimalPoints(1.0f, 16), OutOfRangeError);
    const auto magnitudes = IntExtension::Abs(List<int>{-2, INT32_MIN});
    // The smallest integer has no positive counterpart in 32 bits, so it comes back unchanged.
    EXPECT_THAT(List<int>(magnitudes.begin(), magnitudes.end()), testing::ElementsAre(2, INT32_MIN));
}

TEST(NumberExtension, CountsAndWritesIntegers) {
    // Despite its name, ToPrime gives the smallest power of two that is not below the value, and
    // at least 2.
    for (auto [value, power] : {std::pair{-9, 2}, {2, 2}, {1024, 1024}, {1025, 2048}})
        EXPECT_EQ(IntExtension::ToPrime(value), power);
    // Minutes are not split into hours, and both parts of a negative time keep their sign: -75 is
    // -1 and -15.
    for (auto [seconds, text] : {std::pair{59, "00:59"}, {6000, "100:00"}, {-75, "-01:-15"}})
        EXPECT_EQ(IntExtension::ToMinuteSecondsString(seconds), text);
    List<int> indices;
    IntExtension::Times(3, [&](int index) { indices.Add(index); });
    EXPECT_THAT(indices, testing::ElementsAre(0, 1, 2));
}

TEST(BooleanExtensions, AskThePredicateOnlyWhenItMatters) {
    int calls = 0;
    const auto isBig = [&](int number) { return ++calls, number > 5; };
    EXPECT_TRUE(Or(true, isBig, 1));
    EXPECT_FALSE(And(false, isBig, 9));
    // The first operand had settled both answers, so the predicate was not called.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(OrNot(false, isBig, 1));
    // An empty predicate gives false here instead of raising an error.
    EXPECT_FALSE(AndNot(true, std::function<bool()>()));
}

}  // namespace
}  // namespace Tavo::Extension
