/*
 * Turns the part of a time below one second into decimal digits and back, where the seventh digit
 * is one tick of 100 ns.
 */
#include "engine/base/time/SecondFraction.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/time/TimeSpan.h"

namespace Tavo::inline Engine::SecondFraction {

constexpr int DigitCount = 7;

std::string Write(std::int64_t ticks, char letter, int count) {
    if (count > DigitCount) throw FormatError("A second has at most seven decimal places.");
    std::string digits = fmt::format("{:07}", std::abs(ticks % TimeSpan::TicksPerSecond)).substr(0, count);
    // For "0000000" the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
    if (letter == 'F') digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

std::int64_t Read(std::string_view digits) {
    std::int64_t ticks = 0;
    // Digits that are not there count as zeros: "5" gives 5,000,000 ticks, half a second.
    for (std::size_t i = 0; i < DigitCount; ++i) ticks = ticks * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    return ticks;
}

}  // namespace Tavo::inline Engine::SecondFraction
