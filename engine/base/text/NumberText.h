#pragma once

// Numbers as text and back. Nothing here reads the process locale.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/numbers/Decimal.h"
#include "engine/base/text/Culture.h"

namespace Tavo::inline Engine {

/// The significant digits that text shows of a float and a double, unless the format asks for more.
constexpr int FloatDigitCount = 7;
constexpr int DoubleDigitCount = 15;

/// A standard format is a letter and an optional precision: G (general, the default), F (fixed), N (grouped),
/// E (scientific), P (percent), C (currency), D and X (integers only) and R (round trip, floating point only).
/// Anything else is a custom format, made of `0 # . , % ‰ E+0`, quoted or escaped literals, and up to three sections
/// parted by `;`. Halves round away from zero. A letter that does not apply raises FormatError.
std::string FormatNumber(float number, std::string_view format = {}, const Culture& culture = Culture::Invariant());
std::string FormatNumber(double number, std::string_view format = {}, const Culture& culture = Culture::Invariant());
std::string FormatNumber(const Decimal& number, std::string_view format = {},
                         const Culture& culture = Culture::Invariant());

namespace Detail {
std::string FormatInteger(std::uint64_t bits, bool isSigned, int byteCount, std::string_view format,
                          const Culture& culture);
}

template <std::integral I>
std::string FormatNumber(I number, std::string_view format = {}, const Culture& culture = Culture::Invariant()) {
    return Detail::FormatInteger(static_cast<std::uint64_t>(number), std::is_signed_v<I>, sizeof(I), format, culture);
}

/// What a number's text may hold besides digits, a leading sign and white space around it.
struct NumberStyle {
    bool Point = false;
    bool Groups = false;
    bool Exponent = false;
    bool TrailingSign = false;

    static constexpr NumberStyle Any() { return {true, true, true, true}; }

    template <class T>
    static constexpr NumberStyle For() {
        if constexpr (std::integral<T>) return {};
        return {
            .Point = true, .Groups = true, .Exponent = std::floating_point<T>, .TrailingSign = !std::floating_point<T>};
    }
};

/// Reads an integer type, float, double or Decimal. Raises FormatError, or OverflowError if the number does not fit.
/// Floating-point types also read the culture's words for infinity and not-a-number.
template <class T>
T ParseNumber(std::string_view text, const Culture& culture = Culture::Invariant(),
              NumberStyle style = NumberStyle::For<T>());

template <class T>
std::optional<T> TryParseNumber(std::string_view text, const Culture& culture = Culture::Invariant(),
                                NumberStyle style = NumberStyle::For<T>());

}  // namespace Tavo::inline Engine
