/*
 * Writes a DateTime as text from a format pattern. DateTime::ToString turns a single letter into a
 * full pattern, taken from the culture or fixed, and hands longer formats on as they are. Custom
 * then walks the pattern with a Scanner, copying literals, replacing separators and passing each
 * run of one letter to Field. The fixed patterns go through ToString again without a culture, so
 * they use the invariant symbols.
 */
#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/text/Scanner.h"
#include "engine/base/text/Utf16.h"
#include "engine/base/time/DateTime.h"
#include "engine/base/time/SecondFraction.h"
#include "engine/base/time/TimeZone.h"

namespace Tavo::inline Engine {
namespace {

std::string Padded(int number, int width) { return fmt::format("{:0{}}", number, width); }

std::string OffsetText(DateTime time, int count) {
    // A time of unspecified kind is treated like a local one here, whereas KindText writes nothing
    // for it.
    const TimeSpan offset = time.Kind() == DateTimeKind::Utc ? TimeSpan() : TimeZone::Local().UtcOffset(time);
    const std::string_view format = count > 2 ? "hh':'mm" : std::string_view("hh", count);
    return (offset < TimeSpan() ? "-" : "+") + offset.ToString(format);
}

std::string KindText(DateTime time) {
    if (time.Kind() == DateTimeKind::Local) return OffsetText(time, 3);
    return time.Kind() == DateTimeKind::Utc ? "Z" : "";
}

std::string Field(DateTime time, char letter, int count, const DateSymbols& symbols) {
    const int width = std::min(count, 2);
    switch (letter) {
        // Up to two letters keep the last two digits, so 2005 is 5 for y and 05 for yy. Longer
        // runs pad the whole year, so yyyyy gives 02005.
        case 'y': return Padded(count <= 2 ? time.Year() % 100 : time.Year(), count);
        case 'M':
            if (count <= 2) return Padded(time.Month(), width);
            // Three letters give the short name and four or more the full one. The lists start at
            // index 0, hence the subtraction.
            return (count == 3 ? symbols.ShortMonths : symbols.Months)[time.Month() - 1];
        case 'd':
            if (count <= 2) return Padded(time.Day(), width);
            return (count == 3 ? symbols.ShortDays : symbols.Days)[static_cast<int>(time.DayOfWeek())];
        // Maps 0 to 12, 12 to 12 and 13 to 1, as a twelve-hour clock has no zero.
        case 'h': return Padded((time.Hour() + 11) % 12 + 1, width);
        case 'H': return Padded(time.Hour(), width);
        case 'm': return Padded(time.Minute(), width);
        case 's': return Padded(time.Second(), width);
        case 'f':
        case 'F': return SecondFraction::Write(time.Ticks(), letter, count);
        case 't': {
            const std::string& halfDay = symbols.HalfDays[time.Hour() / 12];
            // The cut is made on 16-bit units, since the first byte alone could be a fragment of a
            // character.
            return count == 1 ? ToUtf8(ToUtf16(halfDay).substr(0, 1)) : halfDay;
        }
        case 'g': return symbols.Era;
        case 'z': return OffsetText(time, count);
        case 'K': return KindText(time);
        // A percent sign writes nothing. It makes a format longer than one character, so that %d
        // means the day field and not the standard format d.
        case '%': return {};
        // Letters without a meaning stand for themselves, which is how the T and Z in the fixed
        // patterns, and the hyphens, reach the output.
        default: return std::string(count, letter);
    }
}

std::string Custom(DateTime time, std::string_view format, const DateSymbols& symbols) {
    std::string text;
    for (Scanner scanner(format); !scanner.AtEnd();) {
        const char letter = scanner.Peek();
        // The letter was read beforehand because taking a literal or a separator moves the scanner
        // past it.
        if (const auto literal = scanner.TakeLiteral()) {
            text += *literal;
        } else if (scanner.Take(':') || scanner.Take('/')) {
            text += letter == ':' ? symbols.TimeSeparator : symbols.DateSeparator;
        } else {
            const std::string field = Field(time, letter, scanner.TakeRun(), symbols);
            // An F field may come out empty, and the point written before it would then dangle:
            // ss.F gives 07 and not "07." in that case.
            if (letter == 'F' && field.empty() && text.ends_with('.')) text.pop_back();
            text += field;
        }
    }
    return text;
}

}  // namespace

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    const DateSymbols& symbols = culture.Dates;
    if (format.size() > 1) return Custom(*this, format, symbols);

    const auto cultural = [&](std::string_view pattern) { return Custom(*this, pattern, symbols); };
    switch (format.empty() ? 'G' : format[0]) {
        case 'd': return cultural(symbols.ShortDate);
        case 'D': return cultural(symbols.LongDate);
        case 't': return cultural(symbols.ShortTime);
        case 'T': return cultural(symbols.LongTime);
        case 'f': return cultural(symbols.LongDate + ' ' + symbols.ShortTime);
        case 'F': return cultural(symbols.LongDate + ' ' + symbols.LongTime);
        case 'g': return cultural(symbols.ShortDate + ' ' + symbols.ShortTime);
        case 'G': return cultural(symbols.ShortDate + ' ' + symbols.LongTime);
        // The conversion comes first, and the culture is passed on because this pattern, unlike
        // the ones below, is cultural.
        case 'U': return ToUniversalTime().ToString("F", culture);
        case 'm':
        case 'M': return cultural(symbols.MonthDay);
        case 'y':
        case 'Y': return cultural(symbols.YearMonth);
        case 'o':
        case 'O': return ToString("yyyy-MM-ddTHH:mm:ss.fffffffK");
        case 'r':
        // The zone here is literal text, as is the Z of u: neither converts the time, so the
        // caller must pass one that is already in UTC.
        case 'R': return ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
        case 's': return ToString("yyyy-MM-ddTHH:mm:ss");
        case 'u': return ToString("yyyy-MM-dd HH:mm:ssZ");
        default: throw FormatError(fmt::format("'{}' is not a standard date format.", format));
    }
}

}  // namespace Tavo::inline Engine
