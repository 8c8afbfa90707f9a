/*
 * Turns number text into an integer, a floating-point value or a Decimal in two stages. Scan reads
 * the trimmed text by the culture's symbols into a type-neutral Digits value, and a Narrow
 * overload then fits that into the requested type. Read joins the two and reports an Outcome,
 * which ParseNumber turns into exceptions and TryParseNumber into an empty optional.
 */
#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/numbers/Digits.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/text/Scanner.h"
#include "engine/base/text/Strings.h"

namespace Tavo::inline Engine {
namespace {

enum class Outcome { Parsed, BadFormat, Overflow };

/// Far beyond any type's range, and small enough that sums of exponents cannot overflow.
constexpr int ExponentLimit = 100'000'000;

// Returns whether a sign of either kind was taken, and sets `negative` to false if none was. The
// ASCII hyphen counts even where the culture's minus differs.
bool TakeSign(Scanner& scanner, const NumberSymbols& symbols, bool& negative) {
    negative = scanner.Take('-') || scanner.Take(symbols.NegativeSign);
    return negative || scanner.Take('+');
}

bool TakeGroupSeparator(Scanner& scanner, const NumberSymbols& symbols) {
    // People type a plain space where their culture prints a non-breaking one.
    return scanner.Take(symbols.GroupSeparator) || (Strings::IsBlank(symbols.GroupSeparator) && scanner.Take(' '));
}

// The result stands for 0.Text times ten to the power Point. "12.50" gives Text "1250" and Point
// 2; "0.05" starts as "005" with Point 1 and, once its two leading zeros go, ends as "5" with
// Point -1.
std::optional<Digits> Scan(std::string_view text, const NumberSymbols& symbols, NumberStyle style) {
    Scanner scanner(text);
    Digits digits;
    const bool hasSign = TakeSign(scanner, symbols, digits.Negative);

    digits.Text = scanner.TakeDigits();
    // Group sizes are not checked: with a comma as separator, "1,2,34" reads as 1234.
    while (style.Groups && !digits.Text.empty() && TakeGroupSeparator(scanner, symbols))
        digits.Text += scanner.TakeDigits();
    digits.Point = digits.Count();
    if (style.Point && scanner.Take(symbols.DecimalSeparator)) digits.Text += scanner.TakeDigits();
    if (digits.Text.empty()) return std::nullopt;

    const std::size_t zeros = std::min(digits.Text.find_first_not_of('0'), digits.Text.size());
    digits.Text.erase(0, zeros);
    digits.Point -= static_cast<int>(zeros);

    if (style.Exponent && (scanner.Take('e') || scanner.Take('E'))) {
        bool negative = false;
        TakeSign(scanner, symbols, negative);
        const std::string_view written = scanner.TakeDigits();
        if (written.empty()) return std::nullopt;
        int exponent = 0;
        // Capping after each digit keeps the sum within 1,000,000,009, which an int holds however
        // many digits are written.
        for (const char digit : written) exponent = std::min(exponent * 10 + (digit - '0'), ExponentLimit);
        digits.Point += negative ? -exponent : exponent;
    }
    if (style.TrailingSign && !hasSign) TakeSign(scanner, symbols, digits.Negative);
    if (!scanner.AtEnd()) return std::nullopt;
    return digits;
}

bool Narrow(const Digits& digits, Decimal& result) {
    const std::optional<Decimal> number = Decimal::FromDigits(digits);
    if (number) result = *number;
    return number.has_value();
}

// Goes through Decimal to compare the bounds before the cast, which could not reveal a lost value
// afterwards. If the style allows a point, "3.0" passes, while "3.5" returns false and so counts
// as Overflow, not BadFormat.
template <std::integral I>
bool Narrow(const Digits& digits, I& result) {
    Decimal number;
    if (!Narrow(digits, number) || number != number.Truncate()) return false;
    if (number < std::numeric_limits<I>::min() || number > std::numeric_limits<I>::max()) return false;
    result = static_cast<I>(number);
    return true;
}

template <std::floating_point F>
bool Narrow(const Digits& digits, F& result) {
    // The appended zero does not change the value, and gives zero, whose Text is empty, a digit
    // after the point.
    const std::string text = fmt::format("0.{}0e{}", digits.Text, digits.Point);
    F magnitude = 0;
    const bool inRange = std::from_chars(text.data(), text.data() + text.size(), magnitude).ec == std::errc();
    result = digits.Negative ? -magnitude : magnitude;
    // Out of range, from_chars leaves magnitude at 0, and Point tells which end was passed: for a
    // double, "1e-400" has Point -399 and reads as zero, while "1e400" has Point 401 and fails.
    return inRange || digits.Point <= 0;  // What is too small to hold reads as zero.
}

template <std::floating_point F>
bool ReadNonFinite(std::string_view text, const NumberSymbols& symbols, F& result) {
    Scanner scanner(text);
    bool negative = false;
    TakeSign(scanner, symbols, negative);
    // Compared with its sign still on, unlike infinity below.
    if (text == symbols.NotANumber)
        result = std::numeric_limits<F>::quiet_NaN();
    else if (scanner.Rest() == symbols.Infinity)
        result = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    else
        return false;
    return true;
}

template <class T>
Outcome Read(std::string_view text, const NumberSymbols& symbols, NumberStyle style, T& result) {
    text = Strings::Trim(text);
    if (const std::optional<Digits> digits = Scan(text, symbols, style))
        return Narrow(*digits, result) ? Outcome::Parsed : Outcome::Overflow;
    if constexpr (std::floating_point<T>)
        if (ReadNonFinite(text, symbols, result)) return Outcome::Parsed;
    return Outcome::BadFormat;
}

}  // namespace

template <class T>
T ParseNumber(std::string_view text, const Culture& culture, NumberStyle style) {
    T result{};
    const Outcome outcome = Read(text, culture.Numbers, style, result);
    if (outcome == Outcome::BadFormat) throw FormatError(fmt::format("'{}' is not a valid number.", text));
    if (outcome == Outcome::Overflow) throw OverflowError(fmt::format("'{}' is too large or too small.", text));
    return result;
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text, const Culture& culture, NumberStyle style) {
    T result{};
    if (Read(text, culture.Numbers, style, result) != Outcome::Parsed) return std::nullopt;
    return result;
}

// The header declares these templates without bodies, so a type missing from this list compiles in
// a caller but fails to link.
#define TAVO_PARSED_NUMBER(T)                                                 \
    template T ParseNumber<T>(std::string_view, const Culture&, NumberStyle); \
    template std::optional<T> TryParseNumber<T>(std::string_view, const Culture&, NumberStyle);

TAVO_PARSED_NUMBER(signed char)
TAVO_PARSED_NUMBER(unsigned char)
TAVO_PARSED_NUMBER(short)
TAVO_PARSED_NUMBER(unsigned short)
TAVO_PARSED_NUMBER(int)
TAVO_PARSED_NUMBER(unsigned)
TAVO_PARSED_NUMBER(long)
TAVO_PARSED_NUMBER(unsigned long)
TAVO_PARSED_NUMBER(long long)
TAVO_PARSED_NUMBER(unsigned long long)
TAVO_PARSED_NUMBER(float)
TAVO_PARSED_NUMBER(double)
TAVO_PARSED_NUMBER(Decimal)

}  // namespace Tavo::inline Engine
