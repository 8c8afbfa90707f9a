#pragma once

#include <array>
#include <string>
#include <string_view>

/// Short display texts for amounts of money.
namespace Tavo::Maths::BigNumber {

/// The suffix of each power of a thousand, from the first on.
inline constexpr std::array<std::string_view, 11> Unit{"K", "M", "B", "T", "P", "E", "Z", "Y", "A", "D", "F"};

/// Turns an amount's invariant text into at most three digits and a unit: "1234567" gives "1.23M". The amount is
/// rounded to a whole number and its digits are then cut, so a display never shows more than the player has.
///
/// Negative amounts take no unit. A text of up to three characters comes back as it is, and so does one that is no
/// number, with a warning.
std::string Format(std::string_view number);

}  // namespace Tavo::Maths::BigNumber
