/*
 * Checks the conversion between whole numbers and Roman numerals in both directions, including
 * numbers out of range and letters in unusual order.
 */
#include "framework/maths/codes/RomanNumber.h"

#include "engine/base/Error.h"

namespace Tavo::Maths {
namespace {

TEST(RomanNumber, WritesTheLastFourDigits) {
    // Only the thousands digit and those below it are written, so 12345 reads as 2345.
    for (auto [number, roman] : {std::pair{1994, "MCMXCIV"},
                                 {3999, "MMMCMXCIX"},
                                 {0, ""},
                                 {4000, ""},
                                 {12345, "MMCCCXLV"},
                                 {444, "CDXLIV"},
                                 {8, "VIII"}})
        EXPECT_EQ(RomanNumber::ArabicToRoman(number), roman) << number;
    EXPECT_THROW(RomanNumber::ArabicToRoman(-1), OutOfRangeError);
}

TEST(RomanNumber, ReadsSmallerLettersBeforeLargerOnesAsSubtracted) {
    // A letter is subtracted only when the next one is larger: XIIX is 10 + 1 - 1 + 10 = 20.
    for (auto [roman, number] : {std::pair{"MCMXCIV", 1994}, {"IIII", 4}, {"", 0}, {"X", 10}, {"IC", 99}, {"XIIX", 20}})
        EXPECT_EQ(RomanNumber::RomanToArabic(roman), number) << roman;
    // Lower-case letters and blanks are not in the letter table.
    EXPECT_THROW(RomanNumber::RomanToArabic("mcm"), MissingKeyError);
    EXPECT_THROW(RomanNumber::RomanToArabic("X V"), MissingKeyError);
}

}  // namespace
}  // namespace Tavo::Maths
