/*
 * Converts a double to decimal digits and rounds such digit strings, half away from zero.
 */
#include "engine/base/numbers/Digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Tavo::inline Engine {

Digits Digits::Of(double value, int count) {
    if (value == 0) return {};
    std::array<char, 32> buffer{};
    char* const begin = buffer.data();
    char* const end =
        std::to_chars(begin, begin + buffer.size(), std::abs(value), std::chars_format::scientific, count - 1).ptr;
    char* const mark = std::find(begin, end, 'e');
    int exponent = 0;
    // from_chars rejects a leading plus, so it is skipped; a minus is kept.
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);

    // Digits count from before the point, hence one more than the exponent: 1234.5 at 3 digits
    // prints as 1.23e+03 and becomes "123" with Point 4.
    Digits digits{value < 0, std::string(begin, std::remove(begin, mark, '.')), exponent + 1};
    digits.Round(count);
    return digits;
}

void Digits::Round(int count) {
    const bool up = At(count) >= '5';
    Text.resize(std::clamp(count, 0, Count()));
    while (!Text.empty() && Text.back() == (up ? '9' : '0')) Text.pop_back();
    // The carry ran through every kept digit: "996" with Point 1, cut to two digits, becomes "1"
    // with Point 2, so 9.96 turns into 10.
    if (up && Text.empty()) {
        Text += '1';
        ++Point;
    } else if (up) {
        ++Text.back();
    } else if (Text.empty()) {
        *this = {};
    }
}

}  // namespace Tavo::inline Engine
