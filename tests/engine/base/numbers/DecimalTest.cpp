/*
 * Checks Decimal, a number with a 96-bit mantissa, a sign and a count of decimal places. Most
 * results are compared as text, because equality ignores trailing zeros and would hide a wrong
 * number of places. The tests cover arithmetic, comparison, rounding, conversion from binary
 * floats and the raw bits.
 */
#include "engine/base/numbers/Decimal.h"

#include "engine/base/Error.h"

namespace Tavo {
namespace {

Decimal D(std::string_view text) { return Decimal::Parse(text); }

// Gives the result as text, or "overflow" when the operator throws, so that one table can hold
// both outcomes. Division by zero falls under the same error.
std::string Calculate(const Decimal& a, char operation, const Decimal& b) try {
    switch (operation) {
        case '+': return (a + b).ToString();
        case '-': return (a - b).ToString();
        case '*': return (a * b).ToString();
        case '/': return (a / b).ToString();
        default: return (a % b).ToString();
    }
} catch (const OverflowError&) {
    return "overflow";
}

// The results are those of Python's decimal module, rounded to the most places that fit 96 bits.
TEST(Decimal, ArithmeticRoundsOnceWithHalvesToEven) {
    // The long value is 2^96 - 1, the largest mantissa. Adding 0.5 makes a tie that goes to the
    // even neighbour above, which no longer fits; subtracting 0.5 makes a tie that goes down to
    // ...334. When a sum needs too many digits, decimal places are given up before overflow is
    // reported.
    const std::tuple<const char*, char, const char*, const char*> cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1.50", '+', "2.5", "4.00"},
        {"1", '-', "1.001", "-0.001"},
        {"-5", '-', "-5.0", "0.0"},
        {"79228162514264337593543950335", '+', "0.4", "79228162514264337593543950335"},
        {"79228162514264337593543950335", '+', "0.5", "overflow"},
        {"79228162514264337593543950335", '-', "0.5", "79228162514264337593543950334"},
        {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
        {"1000000000", '+', "0.0000000000000000000150000001", "1000000000.0000000000000000000"},
        {"1.10", '*', "-2.5", "-2.750"},
        {"0.0000000000000025", '*', "0.0000000000001", "0.0000000000000000000000000002"},
        {"123456789.123456789", '*', "987654321.987654321", "121932631356500531.34720316911"},
        {"79228162514264337593543950335", '*', "2", "overflow"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"200", '/', "3", "66.666666666666666666666666667"},
        {"1", '/', "8", "0.125"},
        {"1.00", '/', "2", "0.50"},
        {"100", '/', "0.01", "10000"},
        {"79228162514264337593543950335", '/', "0.5", "overflow"},
        {"1", '/', "0", "overflow"},
        {"-7.5", '%', "2", "-1.5"},
        {"79228162514264337593543950335", '%', "0.0000000000000000000000000011", "0.0000000000000000000000000008"},
    };
    for (auto [a, operation, b, result] : cases)
        EXPECT_EQ(Calculate(D(a), operation, D(b)), result) << a << operation << b;
}

TEST(Decimal, ScaleShowsInTextButNotInEqualityOrHash) {
    EXPECT_EQ(D("1.500").ToString(), "1.500");
    EXPECT_EQ(D("1.500"), D("1.5"));
    EXPECT_EQ(D("1.500").Hash(), D("1.5").Hash());
    // Zero has one hash whatever its sign or number of places.
    EXPECT_EQ((-Decimal()).Hash(), D("0.00").Hash());
    EXPECT_LT(D("-2"), D("-1.9999999999999999999999999999"));
    // Both have the same mantissa and differ only in scale, so comparing mantissas alone would
    // call them equal.
    EXPECT_GT(Decimal::MaxValue(), D("7.9228162514264337593543950335"));
}

TEST(Decimal, RoundsInEachDirection) {
    EXPECT_EQ(D("2.5").Round(), 2);
    EXPECT_EQ(D("-3.5").Round(), -4);
    EXPECT_EQ(D("2.345").Round(2), D("2.34"));
    // Floor goes down, to -2, while the cast below cuts towards zero and gives -1.
    EXPECT_EQ(D("-1.1").Floor(), -2);
    EXPECT_EQ(static_cast<int>(D("-1.9")), -1);
    EXPECT_THROW((void)static_cast<int>(D("2147483648")), OverflowError);
}

TEST(Decimal, TakesOnlyTheDigitsThatAFloatShows) {
    // A float gives at most 7 significant digits and a double 15, so the binary error beyond them
    // does not enter the decimal.
    EXPECT_EQ(Decimal(0.1f).ToString(), "0.1");
    EXPECT_EQ(Decimal(1.0 / 3).ToString(), "0.333333333333333");
    EXPECT_EQ(static_cast<double>(D("-0.1")), -0.1);
    EXPECT_THROW(Decimal(1e29), OverflowError);
    EXPECT_THROW(Decimal(std::nan("")), OverflowError);
}

TEST(Decimal, BitsHoldMantissaScaleAndSign) {
    // 4294967297 is 2^32 + 1, so the low and middle words are both 1. The last word holds the
    // scale, 2, from bit 16 and the sign in bit 31.
    const std::array<std::int32_t, 4> bits{1, 1, 0, static_cast<std::int32_t>(0x8002'0000)};
    EXPECT_EQ(D("-42949672.97").Bits(), bits);
    EXPECT_EQ(Decimal::FromBits(bits).ToString(), "-42949672.97");
    // A scale of 29 is one more than the 28 places allowed.
    EXPECT_THROW(Decimal::FromBits({1, 0, 0, 29 << 16}), ArgumentError);
}

}  // namespace
}  // namespace Tavo
