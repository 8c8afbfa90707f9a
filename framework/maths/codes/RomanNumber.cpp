/*
 * Converts between whole numbers and Roman numerals, digit by digit one way and letter by letter
 * the other.
 */
#include "framework/maths/codes/RomanNumber.h"

#include "engine/base/Error.h"

namespace Tavo::Maths::RomanNumber {

const Dictionary<char, int> RomanMap{{'I', 1}, {'V', 5}, {'X', 10}, {'L', 50}, {'C', 100}, {'D', 500}, {'M', 1000}};

std::string ArabicToRoman(int arabicNumber) {
    if (arabicNumber < 0) throw OutOfRangeError("A Roman numeral cannot be negative.");
    std::string roman;
    // Row and power step down together: 1994 gives M, CM, XC and IV.
    for (int row = 3, power = 1000; row >= 0; --row, power /= 10) roman += RomanArray[row][arabicNumber / power % 10];
    return roman;
}

int RomanToArabic(std::string_view romanNumber) {
    if (romanNumber.empty()) return 0;
    // The last letter has none after it, so it always adds. "IX" starts at 10, then takes off 1.
    int total = RomanMap[romanNumber.back()];
    for (auto i = static_cast<int>(romanNumber.size()) - 2; i >= 0; --i) {
        const int value = RomanMap[romanNumber[i]];
        total += value < RomanMap[romanNumber[i + 1]] ? -value : value;
    }
    return total;
}

}  // namespace Tavo::Maths::RomanNumber
