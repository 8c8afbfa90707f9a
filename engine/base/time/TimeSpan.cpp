/*
 * Builds, adds, formats and parses spans of time. The sums are worked out in 128 bits and compared
 * with the 64-bit range only afterwards, so a result that is too long is noticed before it could
 * wrap. ToString walks a format with a Scanner and has Field write each run of a letter. TryParse
 * reads its text in one pass, and Parse turns an empty result into a FormatError.
 */
#include "engine/base/time/TimeSpan.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Numeric.h"
#include "engine/base/text/Scanner.h"
#include "engine/base/text/Strings.h"
#include "engine/base/time/SecondFraction.h"

namespace Tavo::inline Engine {
namespace {

using WideTicks = __int128_t;

bool Fits(WideTicks ticks) { return ticks >= TimeSpan::MinValue().Ticks() && ticks <= TimeSpan::MaxValue().Ticks(); }

TimeSpan Checked(WideTicks ticks) {
    if (!Fits(ticks)) throw OverflowError("The time span is too long.");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Days come in as 128 bits, which makes the whole product that wide: 20,000,000 days would already
// overflow 64 bits of ticks. Parts need not lie in their usual ranges, so 1 hour and -30 minutes
// make half an hour.
WideTicks TicksOf(WideTicks days, int hours, int minutes, int seconds) {
    return (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * TimeSpan::TicksPerSecond;
}

std::string Field(TimeSpan span, char letter, int count) {
    // The count is a least width and cuts nothing off: 12 days with a count of 1 still give "12".
    // The sign is dropped, or a negative span would show it in every field.
    const auto padded = [&](int number) { return fmt::format("{:0{}}", std::abs(number), count); };
    switch (letter) {
        case 'd': return padded(span.Days());
        case 'h': return padded(span.Hours());
        case 'm': return padded(span.Minutes());
        case 's': return padded(span.Seconds());
        case 'f':
        case 'F': return SecondFraction::Write(span.Ticks(), letter, count);
        case '%': return {};
        default: throw FormatError(fmt::format("'{}' has no meaning in the format of a time span.", letter));
    }
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(Checked(TicksOf(days, hours, minutes, seconds) + WideTicks{milliseconds} * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    if (std::isnan(milliseconds)) throw ArgumentError("A time span cannot be made from not-a-number.");
    // Halves round away from zero, so 0.5 ms becomes 1 ms, or 10,000 ticks, and -0.5 ms becomes -1
    // ms.
    return Checked(WideTicks{TruncateTo<std::int64_t>(std::round(milliseconds))} * TicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const { return Checked(WideTicks{_ticks} + other._ticks); }

TimeSpan TimeSpan::operator-(TimeSpan other) const { return Checked(WideTicks{_ticks} - other._ticks); }

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c") {
        // The default format is spelled out as a custom one, so this calls itself just once. Minus
        // 1.5 seconds gives "-00:00:01.5000000": the sign is a literal here because Field writes
        // none.
        return ToString(fmt::format("{}{}hh':'mm':'ss{}", _ticks < 0 ? "'-'" : "", Days() != 0 ? "d'.'" : "",
                                    _ticks % TicksPerSecond != 0 ? "'.'fffffff" : ""));
    }
    std::string text;
    for (Scanner scanner(format); !scanner.AtEnd();) {
        // Read before the scanner moves on, since taking the run passes the letter.
        const char letter = scanner.Peek();
        if (const auto literal = scanner.TakeLiteral())
            text += *literal;
        else
            text += Field(*this, letter, scanner.TakeRun());
    }
    return text;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const std::optional<TimeSpan> span = TryParse(text)) return *span;
    throw FormatError(fmt::format("'{}' is not a valid time span.", text));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Scanner scanner(Strings::Trim(text));
    const bool negative = scanner.Take('-');
    const std::optional<int> first = scanner.TakeNumber(1, 8);
    if (!first) return std::nullopt;

    WideTicks ticks = TicksOf(*first, 0, 0, 0);
    if (!scanner.AtEnd()) {
        // Above every limit checked below, so one comparison rejects both a missing part and one
        // out of range.
        constexpr int missing = 99;
        const bool hasDays = scanner.Take('.');
        // The first number means days before a point or at the end of the text, and hours before a
        // colon: "5" is five days, "5:30" is five and a half hours.
        const int hours = hasDays ? scanner.TakeNumber(1, 2).value_or(missing) : *first;
        const int minutes = scanner.Take(':') ? scanner.TakeNumber(1, 2).value_or(missing) : missing;
        const bool hasSeconds = scanner.Take(':');
        const int seconds = hasSeconds ? scanner.TakeNumber(1, 2).value_or(missing) : 0;
        if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
        ticks = TicksOf(hasDays ? *first : 0, hours, minutes, seconds);
        if (hasSeconds && scanner.Take('.')) ticks += SecondFraction::Read(scanner.TakeDigits());
    }
    // Negated before the range check, because the least span has no positive counterpart:
    // "-10675199.02:48:05.4775808" is valid, and the same text without its sign is not.
    if (negative) ticks = -ticks;
    if (!scanner.AtEnd() || !Fits(ticks)) return std::nullopt;
    return Checked(ticks);
}

}  // namespace Tavo::inline Engine
