/*
 * Writes numbers by standard formats, such as "F2", and by custom ones, such as "#,##0.0". Each
 * number becomes a Digits, its decimal digits with the place of the point, and FormatDigits sends
 * that to Standard or Custom. Floats and doubles first pass through FormatFloating, which decides
 * how many digits to draw and serves G and R by a quicker path. Integers write D and X themselves
 * and go through Decimal for the rest. Rounding comes before the layout is chosen, because a carry
 * can move the point.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/numbers/Digits.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/text/Scanner.h"
#include "engine/base/text/Strings.h"

namespace Tavo::inline Engine {
namespace {

constexpr std::string_view PerMille = "‰";

struct StandardFormat {
    char Letter = 'G';  ///< In upper case.
    bool LowerCase = false;
    std::optional<int> Precision;

    /// Empty for a custom format.
    static std::optional<StandardFormat> Parse(std::string_view format) {
        if (format.empty()) return StandardFormat{};
        const char letter = format[0];
        if (!Strings::IsAsciiLetter(letter)) return std::nullopt;
        Scanner scanner(format.substr(1));
        // At most two digits may follow the letter. "F2" is F with precision 2, while "F123" has a
        // digit left over and counts as custom.
        const std::optional<int> precision = scanner.TakeNumber(1, 2);
        if (!scanner.AtEnd()) return std::nullopt;
        // Clearing bit 0x20 turns an ASCII letter into upper case.
        return StandardFormat{static_cast<char>(letter & ~0x20), letter >= 'a', precision};
    }

    char ExponentLetter() const { return LowerCase ? 'e' : 'E'; }
};

/// Whether a group separator follows the digit that has `place` whole digits to its right.
bool EndsGroup(int place, const NumberSymbols& symbols) {
    // With sizes 3 and 2, separators follow the digits at places 3, 5, 7 and so on, which gives
    // 12,34,567. Place 0 never qualifies while the first size is positive.
    return place >= symbols.FirstGroupSize && (place - symbols.FirstGroupSize) % symbols.GroupSize == 0;
}

std::string SignOf(const Digits& digits, const NumberSymbols& symbols) {
    return digits.Negative ? symbols.NegativeSign : std::string();
}

/// Writes digits that are already rounded after `text`, which holds their sign if they have one.
std::string Fixed(std::string text, const Digits& digits, int places, const NumberSymbols& symbols,
                  bool grouped = false) {
    // Appends the digits from `first` on, with zeros where there are none.
    const auto appendDigits = [&](int first, int count) {
        // `first` may be negative, or past the last digit. For 0.05 the text is "5" and the point
        // -1, so three places write one zero before it, the 5, and one zero after: "050".
        const int before = std::clamp(-first, 0, count);
        const int inside = std::clamp(digits.Count() - first - before, 0, count - before);
        if (before > 0) text.append(before, '0');
        if (inside > 0) text.append(digits.Text, first + before, inside);
        if (count > before + inside) text.append(count - before - inside, '0');
    };
    // A number below one has no whole digits, so its leading zero is written here.
    if (digits.Point <= 0) text += '0';
    if (grouped) {
        for (int i = 0; i < digits.Point; ++i) {
            text += digits.At(i);
            if (EndsGroup(digits.Point - 1 - i, symbols)) text += symbols.GroupSeparator;
        }
    } else if (digits.Point > 0) {
        appendDigits(0, digits.Point);
    }
    if (places > 0) {
        text += symbols.DecimalSeparator;
        appendDigits(digits.Point, places);
    }
    return text;
}

std::string Scientific(Digits digits, int places, char letter, int exponentWidth, const NumberSymbols& symbols) {
    // The text 1234 with its point at 4 has the exponent 3. Moving the point to 1 then makes Fixed
    // write 1.234.
    const int exponent = digits.IsZero() ? 0 : digits.Point - 1;
    digits.Point = 1;
    // The sign of the exponent takes one place of the width, hence the 1 added: a width of 3
    // writes "+003".
    return fmt::format("{}{}{:+0{}}", Fixed(SignOf(digits, symbols), digits, places, symbols), letter, exponent,
                       exponentWidth + 1);
}

std::string InPattern(std::string_view pattern, std::string_view number, const NumberSymbols& symbols) {
    std::string text;
    // Walks the pattern only, so marks inside the inserted number or symbols are not replaced
    // again. "($n)" with 5.00 and € gives "(€5.00)".
    for (const char c : pattern) {
        switch (c) {
            case 'n': text += number; break;
            case '-': text += symbols.NegativeSign; break;
            case '%': text += symbols.PercentSymbol; break;
            case '$': text += symbols.CurrencySymbol; break;
            default: text += c;
        }
    }
    return text;
}

/// `typeDigitCount` is the precision of a G that states none. With 0, every digit is shown, trailing zeros included.
std::string General(Digits digits, const StandardFormat& format, int typeDigitCount, const NumberSymbols& symbols) {
    // G0 counts as a G without a precision.
    const int precision = format.Precision.value_or(0) > 0 ? *format.Precision : typeDigitCount;
    if (precision > 0) {
        // Rounded before the point is tested: 999.6 in G3 becomes 1000, whose point at 4 exceeds
        // the precision, so it is written as 1E+03. On the small side, 0.0001 stays fixed and
        // 0.00001 becomes 1E-05.
        digits.Round(precision);
        if (digits.Point > precision || digits.Point < -3)
            return Scientific(digits, digits.Count() - 1, format.ExponentLetter(), 2, symbols);
    }
    // The places are negative for a number such as 1200, held as "12" with its point at 4. Fixed
    // then writes no fraction.
    return Fixed(SignOf(digits, symbols), digits, digits.Count() - digits.Point, symbols);
}

/// What `Digits::Of` gives for a finite number, worked out in 128-bit integers, which is several times quicker.
/// Empty where the number is too large, too small or too precise for those.
std::optional<Digits> ExactDigits(double value, int count) {
    using Wide = unsigned __int128;
    constexpr int SpareBits = 127;  // One bit stays free, so that a doubled remainder cannot overflow.
    constexpr int MaxCount = 19;    // The digits fit in 64 bits.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biasedExponent = static_cast<int>(bits >> 52 & 0x7FF);
    // Exponent 0 marks zero and the subnormals, which lack the implicit top bit added below. 0x7FF
    // marks infinities and NaN.
    if (biasedExponent == 0 || biasedExponent == 0x7FF || count > MaxCount) return std::nullopt;
    // |value| = mantissa * 2^exponent, with an odd mantissa to keep the products small.
    std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    // 1075 is the bias of 1023 plus the 52 fraction bits, as the mantissa is read as a whole
    // number. For 1.0 this gives 2^52 * 2^-52, which the next steps reduce to 1 * 2^0.
    int exponent = biasedExponent - 1075;
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    exponent += zeros;
    const int mantissaBits = std::bit_width(mantissa);

    // 10^38 is the largest power of ten that fits in 128 bits.
    static constexpr auto Powers = [] {
        std::array<Wide, 39> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    const auto powerOfTen = [](int power) { return Powers[static_cast<std::size_t>(power)]; };
    // 10^n needs fewer than this many bits.
    const auto bitsOfPowerOfTen = [](int power) { return (power * 10 + 2) / 3; };
    const Wide lowest = powerOfTen(count - 1);
    const Wide highest = lowest * 10;
    // floor(log10(|value|)) is this, or one more.
    auto decimalExponent = static_cast<int>(std::floor((exponent + mantissaBits - 1) * 0.30102999566398120));
    // The estimate can be one too low. For 10, which is 5 * 2^1, it is 0, so `scaled` comes out as
    // exactly `highest`, and the second try with exponent 1 fits.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // |value| * 10^scale has `count` whole digits, and is numerator / denominator exactly.
        const int scale = count - 1 - decimalExponent;
        // Negative powers move to the other side of the fraction, so both sides are whole numbers.
        // For 0.5 and 15 digits the scale is 15, the numerator 10^15 and the denominator 2, which
        // gives 5 * 10^14. That ends as the digit "5" with its point at 0.
        const int twosUp = std::max(exponent, 0);
        const int twosDown = std::max(-exponent, 0);
        // Besides overflow, this limit keeps the powers within the table, as 10^39 would already
        // count as 130 bits.
        if (mantissaBits + twosUp + bitsOfPowerOfTen(std::max(scale, 0)) > SpareBits ||
            twosDown + bitsOfPowerOfTen(std::max(-scale, 0)) > SpareBits)
            return std::nullopt;
        const Wide numerator = (Wide{mantissa} << twosUp) * powerOfTen(std::max(scale, 0));
        const Wide denominator = powerOfTen(std::max(-scale, 0)) << twosDown;
        // Most numbers in a game are below 10^count, where the denominator is a power of two.
        Wide scaled = scale >= 0 ? numerator >> twosDown : numerator / denominator;
        if (scaled >= highest || scaled < lowest) {
            decimalExponent += scaled >= highest ? 1 : -1;
            continue;
        }
        // Halves go to the even neighbour.
        const Wide remainder = numerator - scaled * denominator;
        if (remainder * 2 > denominator || (remainder * 2 == denominator && (scaled & 1) != 0)) ++scaled;
        // Rounding up a run of nines has given one digit too many. The same value is 10^(count -
        // 1) with an exponent one higher.
        if (scaled == highest) {
            scaled = lowest;
            ++decimalExponent;
        }
        // At least `lowest`, so not zero, and the loop that strips trailing zeros comes to an end.
        auto whole = static_cast<std::uint64_t>(scaled);
        while (whole % 10 == 0) whole /= 10;
        std::array<char, MaxCount> text{};
        char* first = text.data() + text.size();
        // Filled from the back, since the division yields the last digit first.
        for (; whole > 0; whole /= 10) *--first = static_cast<char>('0' + whole % 10);
        return Digits{value < 0, std::string(first, text.data() + text.size()), decimalExponent + 1};
    }
    return std::nullopt;
}

/// The digits that G shows of a float or double.
Digits DigitsOf(double value, int count) {
    // Negative zero also equals 0 and gets the same default digits. ExactDigits would turn both
    // away.
    if (value == 0) return {};
    if (std::optional<Digits> exact = ExactDigits(value, count)) return std::move(*exact);
    return Digits::Of(value, count);
}

std::string Standard(Digits digits, const StandardFormat& format, int typeDigitCount, const NumberSymbols& symbols) {
    const auto fixed = [&](int defaultPlaces, std::string_view positive, std::string_view negative) {
        const int places = format.Precision.value_or(defaultPlaces);
        // Counts digits from the first significant one: 1234.567 with two places keeps 4 + 2
        // digits and gives 1234.57. The sign is looked at only after this rounding.
        digits.Round(digits.Point + places);
        return InPattern(digits.Negative ? negative : positive,
                         Fixed({}, digits, places, symbols, format.Letter != 'F'), symbols);
    };
    switch (format.Letter) {
        case 'G': return General(std::move(digits), format, typeDigitCount, symbols);
        case 'F':
        case 'N': return fixed(2, "n", "-n");
        case 'C':
            return fixed(symbols.CurrencyDigits, symbols.PositiveCurrencyPattern, symbols.NegativeCurrencyPattern);
        // Two places to the right multiply by 100 without arithmetic on the digits: 0.256 becomes
        // "25.60 %" in the default pattern.
        case 'P': digits.Point += 2; return fixed(2, symbols.PositivePercentPattern, symbols.NegativePercentPattern);
        case 'E':
            // One more than the precision, for the digit before the point.
            digits.Round(format.Precision.value_or(6) + 1);
            return Scientific(digits, format.Precision.value_or(6), format.ExponentLetter(), 3, symbols);
        // D and X also end here for floats and decimals, as does R for decimals and integers.
        default: throw FormatError(fmt::format("The format '{}' does not apply to this number.", format.Letter));
    }
}

/// One section of a custom format.
class Section {
public:
    /// Reads up to the next `;` or the end.
    Section(Scanner& scanner, const NumberSymbols& symbols) : _symbols(&symbols) {
        while (!scanner.AtEnd() && scanner.Peek() != ';') ReadToken(scanner);
        // Commas still pending at the end of the section each divide by a thousand, so "0,,"
        // writes 1234567 as 1.
        _shift -= 3 * _trailingCommas;
    }

    bool IsEmpty() const { return _tokens.empty(); }

    // Works on a copy. Round also applies the section's shift, so Write has to start from the
    // unscaled digits or it would scale twice.
    bool RoundsToZero(Digits digits) const {
        Round(digits);
        return digits.IsZero();
    }

    std::string Write(Digits digits) const {
        const int exponent = Round(digits);
        // Zeros in the format set the least number of digits on either side of the point: "000"
        // writes 5 as "005", and "0.0#" writes 1 as "1.0".
        const int wholeDigits = std::max(digits.Point, _wholeZeros);
        const int places = std::max(digits.Count() - digits.Point, _fractionZeros);

        std::string text = SignOf(digits, *_symbols);
        int place = wholeDigits;
        const auto writeWholeDigitsDownTo = [&](int last) {
            // `place` is the number of whole digits still to write. The index uses it before it
            // drops, and the test for a group uses it after.
            while (place > last) {
                text += digits.At(digits.Point - place--);
                if (_grouped && EndsGroup(place, *_symbols)) text += _symbols->GroupSeparator;
            }
        };
        int wholeSlotsLeft = _wholeSlots;
        int placesWritten = 0;
        for (const Token& token : _tokens) {
            switch (token.Is) {
                case Kind::Literal: text += token.Text; break;
                // Writes down to the number of slots that follow, so the first slot takes the
                // surplus digits. "0-00" writes 12345 as "123-45".
                case Kind::WholeDigit: writeWholeDigitsDownTo(--wholeSlotsLeft); break;
                case Kind::Point:
                    // Writes whole digits that had no slot: ".00" gives "12.50" for 12.5.
                    writeWholeDigitsDownTo(0);
                    // With no places to show, the separator goes too: "0.#" writes 3 as "3".
                    if (places > 0) text += _symbols->DecimalSeparator;
                    break;
                case Kind::FractionDigit:
                    if (placesWritten < places) text += digits.At(digits.Point + placesWritten++);
                    break;
                case Kind::Exponent: text += ExponentText(token.Text, exponent); break;
            }
        }
        return text;
    }

private:
    enum class Kind { Literal, WholeDigit, Point, FractionDigit, Exponent };

    // The text is a view into the format, the culture's symbols or a constant, so a section must
    // not outlive the format and culture it was read with.
    struct Token {
        Kind Is;
        std::string_view Text = {};
    };

    void ReadToken(Scanner& scanner) {
        const char c = scanner.Peek();
        // Read before anything is taken, while the scanner still stands on the token's first
        // character.
        const std::size_t signLength = scanner.Peek(1) == '+' || scanner.Peek(1) == '-' ? 1 : 0;
        // Tried first, so that digits and signs inside a literal are not read as slots.
        if (const auto literal = scanner.TakeLiteral()) {
            _tokens.push_back({Kind::Literal, *literal});
        } else if (scanner.Take('0') || scanner.Take('#')) {
            AddDigit(c == '0');
        } else if (scanner.Take('.')) {
            // A second point is dropped without a token.
            if (!std::exchange(_hasPoint, true)) _tokens.push_back({Kind::Point});
        } else if (scanner.Take(',')) {
            // Commas before the first whole digit slot or after the point have no effect.
            if (_wholeSlots > 0 && !_hasPoint) ++_trailingCommas;
        } else if (scanner.Take('%')) {
            _shift += 2;
            _tokens.push_back({Kind::Literal, _symbols->PercentSymbol});
        } else if (scanner.Take(PerMille)) {
            _shift += 3;
            _tokens.push_back({Kind::Literal, PerMille});
        } else if ((c == 'E' || c == 'e') && scanner.Peek(1 + signLength) == '0') {
            _scientific = true;
            _tokens.push_back({Kind::Exponent, scanner.Advance(scanner.Rest().find_first_not_of('0', 1 + signLength))});
        } else {
            _tokens.push_back({Kind::Literal, scanner.Advance(1)});
        }
    }

    void AddDigit(bool required) {
        _tokens.push_back({_hasPoint ? Kind::FractionDigit : Kind::WholeDigit});
        if (_hasPoint) {
            ++_fractionSlots;
            // A zero also makes the slots before it required, so "0.#0" always shows two places.
            if (required) _fractionZeros = _fractionSlots;
            return;
        }
        ++_wholeSlots;
        // Left of the point it works the other way round: after the first zero every later slot is
        // required, so "0#" shows at least two digits.
        if (required || _wholeZeros > 0) ++_wholeZeros;
        // Commas between digits ask for groups; only those just before the point divide by a thousand.
        if (std::exchange(_trailingCommas, 0) > 0) _grouped = true;
    }

    /// Scales and rounds the digits to what will be shown, and returns the exponent.
    int Round(Digits& digits) const {
        digits.Point += _shift;
        // Outside scientific formats all whole digits are kept, whatever the number of slots. In
        // scientific ones the slots alone set the count.
        digits.Round((_scientific ? _wholeSlots : digits.Point) + _fractionSlots);
        if (!_scientific || digits.IsZero()) return 0;
        // Under "0.0E+0", 1234 is rounded to 12 with its point at 4. The point then moves to 1 and
        // the exponent is 3, which gives "1.2E+3".
        return std::exchange(digits.Point, _wholeSlots) - _wholeSlots;
    }

    static std::string ExponentText(std::string_view pattern, int exponent) {
        // ReadToken accepts an exponent only with a zero in it, so index 1 exists. A "+" shows the
        // sign both ways, and without it only a minus is shown. The zeros set the least width:
        // "E+00" writes 3 as "E+03".
        const std::string_view positiveSign = pattern[1] == '+' ? "+" : "";
        return fmt::format("{}{}{:0{}}", pattern[0], exponent < 0 ? "-" : positiveSign, std::abs(exponent),
                           std::ranges::count(pattern, '0'));
    }

    const NumberSymbols* _symbols;
    std::vector<Token> _tokens;
    int _wholeSlots = 0;
    int _wholeZeros = 0;
    int _fractionSlots = 0;
    int _fractionZeros = 0;
    // Commas since the last whole digit slot. The next such slot turns them into a request for
    // grouping.
    int _trailingCommas = 0;
    // Powers of ten to multiply by: 2 for each percent sign, 3 for each per mille sign, and -3 for
    // each trailing comma.
    int _shift = 0;
    bool _hasPoint = false;
    bool _grouped = false;
    bool _scientific = false;
};

std::string Custom(Digits digits, std::string_view format, const NumberSymbols& symbols) {
    Scanner scanner(format);
    // The three sections share one scanner, so they have to be read in this order. A section that
    // the format leaves out comes out empty.
    const Section positive(scanner, symbols);
    scanner.Take(';');
    const Section negative(scanner, symbols);
    scanner.Take(';');
    const Section zero(scanner, symbols);

    const Section* section = &positive;
    if (digits.Negative && !negative.IsEmpty()) {
        section = &negative;
        // The negative section brings its own signs. Without one, the number keeps its minus and
        // the first section writes it.
        digits.Negative = false;
    }
    // Tested with the chosen section, since that decides the rounding. Under "0.00;(0.00)", -0.001
    // rounds to zero and is written by the first section, not the negative one.
    if (section->RoundsToZero(digits)) return (zero.IsEmpty() ? positive : zero).Write({});
    return section->Write(std::move(digits));
}

std::string FormatDigits(Digits digits, std::string_view format, int typeDigitCount, const NumberSymbols& symbols) {
    const auto standard = StandardFormat::Parse(format);
    return standard ? Standard(std::move(digits), *standard, typeDigitCount, symbols)
                    : Custom(std::move(digits), format, symbols);
}

template <std::floating_point F>
std::string FormatFloating(F number, std::string_view format, int usualCount, const Culture& culture) {
    const NumberSymbols& symbols = culture.Numbers;
    // These have no digits, so they are written before the format is even parsed.
    if (std::isnan(number)) return symbols.NotANumber;
    if (std::isinf(number)) return number < 0 ? symbols.NegativeSign + symbols.Infinity : symbols.Infinity;

    const auto write = [&](int count, std::string_view as) {
        return FormatDigits(Digits::Of(number, count), as, count, symbols);
    };
    // The stored and sent forms: G as the type states it, either way of writing it.
    const auto writeGeneral = [&](int count, const StandardFormat& as) {
        return General(DigitsOf(number, count), as, count, symbols);
    };
    constexpr int exactCount = std::numeric_limits<F>::max_digits10;
    const std::optional<StandardFormat> parsed = StandardFormat::Parse(format);
    const StandardFormat standard = parsed.value_or(StandardFormat{});
    if (standard.Letter == 'R') {
        std::string text = writeGeneral(usualCount, {});
        // Keeps the shorter text if it reads back as the same number, and otherwise writes
        // max_digits10 digits, 17 for a double, which are enough to tell any two apart. A
        // precision after R is ignored.
        return TryParseNumber<F>(text, culture) == number ? text : writeGeneral(exactCount, {});
    }
    // `parsed` is tested because a custom format leaves `standard` at its default, which is also a
    // G.
    if (parsed && standard.Letter == 'G' && standard.Precision.value_or(0) == 0)
        return writeGeneral(usualCount, standard);
    // An empty precision compares as less than any number, so neither test holds without one. E
    // has a digit before the point that its precision does not count, hence >= in place of >.
    const bool asksForMore = (standard.Letter == 'G' && standard.Precision > usualCount) ||
                             (standard.Letter == 'E' && standard.Precision >= usualCount);
    return write(asksForMore ? exactCount : usualCount, format);
}

}  // namespace

std::string FormatNumber(float number, std::string_view format, const Culture& culture) {
    return FormatFloating(number, format, FloatDigitCount, culture);
}

std::string FormatNumber(double number, std::string_view format, const Culture& culture) {
    return FormatFloating(number, format, DoubleDigitCount, culture);
}

std::string FormatNumber(const Decimal& number, std::string_view format, const Culture& culture) {
    // The 0 makes a plain G show every digit that the decimal holds.
    return FormatDigits(number.ToDigits(), format, 0, culture.Numbers);
}

std::string Detail::FormatInteger(std::uint64_t bits, bool isSigned, int byteCount, std::string_view format,
                                  const Culture& culture) {
    const bool negative = isSigned && static_cast<std::int64_t>(bits) < 0;
    // Unsigned subtraction also works for the lowest 64-bit value, whose magnitude of 2^63 has no
    // signed form.
    const std::uint64_t magnitude = negative ? 0 - bits : bits;
    const StandardFormat standard = StandardFormat::Parse(format).value_or(StandardFormat{});
    const int width = standard.Precision.value_or(1);
    // An empty format parses as G, so it is tested by itself. The sign stands outside the width:
    // "D5" writes -42 as "-00042".
    if (format.empty() || standard.Letter == 'D')
        return fmt::format("{}{:0{}}", negative ? culture.Numbers.NegativeSign : "", magnitude, width);
    if (standard.Letter == 'X') {
        // Keeps the type's own bytes, so a one-byte -1 gives "FF" and not sixteen digits. The size
        // has to be from 1 to 8, as a shift by 64 is undefined.
        const std::uint64_t own = bits & (~std::uint64_t{0} >> (64 - 8 * byteCount));
        return standard.LowerCase ? fmt::format("{:0{}x}", own, width) : fmt::format("{:0{}X}", own, width);
    }
    return FormatNumber(negative ? -Decimal(magnitude) : Decimal(magnitude), format, culture);
}

}  // namespace Tavo::inline Engine
