#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/containers/Dictionary.h"

/// Whole numbers as Roman numerals, in capitals.
namespace Tavo::Maths::RomanNumber {

extern const Dictionary<char, int> RomanMap;

/// Units, tens, hundreds and thousands by digit. The thousands stop at three.
inline constexpr std::array<std::array<std::string_view, 10>, 4> RomanArray{{
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM", "", "", "", "", "", ""},
}};

/// The last four digits of `arabicNumber`, a thousands digit above 3 giving nothing: 0 and 4000 are "", 12345 is
/// "MMCCCXLV". A negative number throws OutOfRangeError.
std::string ArabicToRoman(int arabicNumber);
/// A letter smaller than the one after it counts against the total, so "IIII" is 4 and "MCMXCIV" 1994. Empty text is
/// 0; a character that is no numeral, lower case included, throws MissingKeyError.
int RomanToArabic(std::string_view romanNumber);

}  // namespace Tavo::Maths::RomanNumber
