#pragma once

// The digits after a second's point, which the texts of dates and of spans share.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavo::inline Engine::SecondFraction {

/// The first `count` digits, for the format letter `f`; `F` leaves out trailing zeros. More than 7 raise FormatError.
std::string Write(std::int64_t ticks, char letter, int count);

/// The ticks that the digits stand for. Digits finer than a tick are ignored.
std::int64_t Read(std::string_view digits);

}  // namespace Tavo::inline Engine::SecondFraction
