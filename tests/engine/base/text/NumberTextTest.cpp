/*
 * Checks how numbers are written and read, by table for the format strings and by comparison for
 * the short forms. HardNumbers builds a large set of awkward values, and
 * ExpectShortFormsAsTheGeneralFormat formats each of them both ways. Parsing and cultures follow,
 * including which error a bad text gives.
 */
#include "engine/base/text/NumberText.h"

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/base/Error.h"

namespace Tavo {
namespace {

TEST(NumberText, FormatsDoubles) {
    // Fixed formats round halves away from zero, so 2.5 gives 3, and a negative number that rounds
    // to zero loses its sign. 1.005 is stored slightly below its written value yet gives 1.01, so
    // rounding starts from the decimal digits. In custom formats, a comma just before the point
    // divides by 1000, and sections stand for positive, negative and zero. -0.2 takes the zero
    // section because it is chosen again after rounding.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.1 + 0.2, "", "0.3"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {-0.000015, "", "-1.5E-05"},
        {0, "", "0"},
        {1234.5, "g2", "1.2e+03"},
        {2.5, "F0", "3"},
        {1.005, "F2", "1.01"},
        {-0.001, "F2", "0.00"},
        {100, "F2", "100.00"},
        {0.05, "F3", "0.050"},
        {999.999, "N", "1,000.00"},
        {-1234567, "N0", "-1,234,567"},
        {1234.5, "E2", "1.23E+003"},
        {0.256, "P1", "25.6 %"},
        {0, "P0", "0 %"},
        {-5, "C", "(¤5.00)"},
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2"},
        {0.5, "#.00", ".50"},
        {0.05, "0.0", "0.1"},
        {7, "00", "07"},
        {123.4, "00", "123"},
        {1234567, "#,##0", "1,234,567"},
        {1500000, "0,,.0M", "1.5M"},
        {0.25, "0%", "25%"},
        {12345, "0.00E+00", "1.23E+04"},
        {5551234, "###-####", "555-1234"},
        {-3, "0;(0);nil", "(3)"},
        {-0.2, "0;(0);nil", "nil"},
        {-3, "Lv 0", "-Lv 3"},
    };
    for (auto [number, format, text] : cases) EXPECT_EQ(FormatNumber(number, format), text) << number << ':' << format;
}

TEST(NumberText, EachTypeHasItsOwnPrecisionAndLetters) {
    EXPECT_EQ(FormatNumber(1.0f / 3), "0.3333333");
    EXPECT_EQ(FormatNumber(12345678.0f), "1.234568E+07");
    // "R" needs nine digits here, as seven would read back as a different float.
    EXPECT_EQ(FormatNumber(1.0f / 3, "R"), "0.333333343");
    EXPECT_EQ(FormatNumber(-INFINITY), "-Infinity");
    EXPECT_EQ(FormatNumber(-5, "D3"), "-005");
    // Hexadecimal shows the two's complement at the width of the type, 16 bits for a short.
    EXPECT_EQ(FormatNumber(short{-1}, "x"), "ffff");
    // The magnitude of this value does not fit the type, so simply negating it would overflow.
    EXPECT_EQ(FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
    EXPECT_THROW(FormatNumber(1.5, "D"), FormatError);
}

/// Numbers where rounding to a few digits goes wrong first: halves, carries into a new digit, the ends of the range.
template <std::floating_point F>
std::vector<F> HardNumbers(int randomCount) {
    using Bits = std::conditional_t<sizeof(F) == 4, std::uint32_t, std::uint64_t>;
    // These are the limits of the type and values near a tie or carry at its precision. Some
    // literals, such as 123456789012345.5, have a half that only a double can keep.
    std::vector<F> numbers = {std::numeric_limits<F>::min(),
                              std::numeric_limits<F>::max(),
                              std::numeric_limits<F>::denorm_min(),
                              std::numeric_limits<F>::epsilon(),
                              F(1234567.5),
                              F(1234568.5),
                              F(8388607.5),
                              F(0.5),
                              F(0.05),
                              F(9.9999995e-4),
                              F(16777216),
                              F(0.30000001192092896),
                              F(123456789012345.5),
                              F(999999999999999.5),
                              F(4.35)};
    // Covers the powers of ten with their nearest neighbours, where the digit count or exponent
    // changes. At the top power, five times ten is beyond the range, so infinity is among the
    // numbers too.
    for (int power = std::numeric_limits<F>::min_exponent10; power <= std::numeric_limits<F>::max_exponent10; ++power) {
        const F ten = std::pow(F(10), F(power));
        for (const F near : {ten, std::nextafter(ten, F(0)), std::nextafter(ten, F(INFINITY)), ten * F(9.9999995),
                             ten * F(0.99999995), ten * F(5), ten * F(1.5), ten * F(2.5)})
            numbers.push_back(near);
    }
    // Runs over the powers of two from the smallest normal number to the largest.
    for (int power = std::numeric_limits<F>::min_exponent - 1; power < std::numeric_limits<F>::max_exponent; ++power)
        numbers.push_back(std::ldexp(F(1), power));
    // The fixed seed lets a failing number come up again.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<F> game(F(-100), F(10000));
    for (int i = 0; i < randomCount; ++i) {
        numbers.push_back(game(random));
        numbers.push_back(std::round(game(random) * 2) / 2 + F(1e6));  // Halves among seven digits.
        // Random bits spread over all exponents, which a uniform range would not do. NaN must be
        // left out because it is not equal to itself, so the check for reading back could not
        // work.
        const F any = std::bit_cast<F>(static_cast<Bits>(random()));
        if (std::isfinite(any)) numbers.push_back(any);
    }
    std::vector<F> both;
    // Adds the negative of each number, so the sign is tested on the same digits.
    for (const F number : numbers) both.insert(both.end(), {number, -number});
    return both;
}

// Expects three things of each number: no format equals the type's precision, "g" equals the same
// with a small letter, and "R" equals the short text if that reads back exactly and the longer one
// if not. For a float these are G7, g7 and G9.
template <std::floating_point F>
void ExpectShortFormsAsTheGeneralFormat(std::string typeDigits, const char* exactDigits) {
    std::string lowerTypeDigits = typeDigits;
    lowerTypeDigits[0] = 'g';
    for (const F number : HardNumbers<F>(25000)) {
        const std::string general = FormatNumber(number, typeDigits);
        // Stops at the first mismatch and prints the number in hexadecimal, which shows its exact
        // bits.
        ASSERT_EQ(FormatNumber(number), general) << std::hexfloat << number;
        ASSERT_EQ(FormatNumber(number, "g"), FormatNumber(number, lowerTypeDigits)) << std::hexfloat << number;
        // An empty result from a failed parse compares unequal to the number, so it counts as not
        // reading back.
        const bool readsBack = TryParseNumber<F>(general) == number;
        ASSERT_EQ(FormatNumber(number, "R"), readsBack ? general : FormatNumber(number, exactDigits))
            << std::hexfloat << number;
    }
}

// The short forms are stored in saves: they must match what the general format gives at the type's precision.
TEST(NumberText, ShortFormsMatchTheGeneralFormatAtTheTypesPrecision) {
    // Nine digits are enough to tell any two floats apart, and seventeen any two doubles.
    ExpectShortFormsAsTheGeneralFormat<float>("G7", "G9");
    ExpectShortFormsAsTheGeneralFormat<double>("G15", "G17");
    EXPECT_EQ(FormatNumber(-0.0f), "0");
    // The tie goes to the even digit here, unlike "F0" above, which takes 2.5 to 3.
    EXPECT_EQ(FormatNumber(1234568.5f), "1234568");
    // Floats of this size have no halves, so the literal is already 10000000. Its eight digits are
    // more than the seven allowed, which brings in the exponent.
    EXPECT_EQ(FormatNumber(9999999.5f), "1E+07");
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::denorm_min()), "1.401298E-45");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max()), "1.79769313486232E+308");
    EXPECT_EQ(FormatNumber(0.00012345f, "g"), "0.00012345");
    EXPECT_EQ(FormatNumber(NAN), "NaN");
}

TEST(NumberText, ParsingAcceptsWhatEachTypesStyleAllows) {
    EXPECT_EQ(ParseNumber<int>(" -2147483648 "), INT32_MIN);
    // Group separators may stand anywhere before the point, so "1,5" is fifteen.
    EXPECT_EQ(ParseNumber<float>("1,5"), 15);
    EXPECT_EQ(ParseNumber<double>("-.5e-2"), -0.005);
    // A number too small becomes zero, while one too large throws, as the last line of this test
    // shows.
    EXPECT_EQ(ParseNumber<double>("1e-999"), 0);
    EXPECT_EQ(ParseNumber<float>("-Infinity"), -INFINITY);
    EXPECT_EQ(ParseNumber<Decimal>("1,000.50-").ToString(), "-1000.50");
    for (const char* text : {"", "-", "1.0", "1,000", "1e3", "5-", "0x10", "1 2"})
        EXPECT_THROW(ParseNumber<int>(text), FormatError) << text;
    EXPECT_THROW(ParseNumber<Decimal>("1e3"), FormatError);
    EXPECT_THROW(ParseNumber<int>("2147483648"), OverflowError);
    // "-1" is well formed but out of range, hence an overflow and not a format error.
    EXPECT_THROW(ParseNumber<unsigned>("-1"), OverflowError);
    EXPECT_THROW(ParseNumber<float>("1e99999999999"), OverflowError);
}

TEST(NumberText, FollowsACulture) {
    const Culture& german = Culture::Find("de-DE");
    // German swaps the roles of point and comma, and a no-break space stands before the currency
    // sign.
    EXPECT_EQ(FormatNumber(-1234.5, "C", german), "-1.234,50\u00A0€");
    EXPECT_EQ(ParseNumber<double>("1.234,5", german), 1234.5);
    // Indian grouping takes three digits first and then pairs.
    EXPECT_EQ(FormatNumber(12345678, "N0", Culture::Find("en-IN")), "1,23,45,678");
    EXPECT_THROW(Culture::Find("qq-QQ"), ArgumentError);
}

}  // namespace
}  // namespace Tavo
