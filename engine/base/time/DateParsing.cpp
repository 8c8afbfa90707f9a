/*
 * Reads a date and time from free-form text without a pattern. DateReader first scans from left to
 * right, sorting what it finds into short numbers, a year, a month, a half day, a time and an
 * offset. Only when the text is used up does ResolveDate decide which number is the day, month or
 * year, guided by the order of letters in the culture's short date pattern. The half day is
 * applied next, then date and time are added, and an offset finally turns the sum into local time.
 * A reader serves for one Read, since its fields keep what was gathered.
 */
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/text/Scanner.h"
#include "engine/base/text/Strings.h"
#include "engine/base/time/DateTime.h"
#include "engine/base/time/SecondFraction.h"

namespace Tavo::inline Engine {
namespace {

/// Two-digit years up to this one fall in this century, and later ones in the last.
constexpr int LastShortYear = 29;

/// Gathers the parts of a date in whatever order they come, and then decides what its numbers mean.
class DateReader {
public:
    DateReader(std::string_view text, const DateSymbols& symbols) : _scanner(text), _symbols(symbols) {}

    std::optional<DateTime> Read() {
        while (!_scanner.AtEnd())
            if (!(Strings::IsAsciiDigit(_scanner.Peek()) ? ReadNumber()
                                                         : ReadOffset() || ReadWord() || SkipSeparator()))
                return std::nullopt;

        const std::optional<DateTime> date = ResolveDate();
        if (!date || !ApplyHalfDay()) return std::nullopt;
        const DateTime time = *date + _time.value_or(TimeSpan());
        if (!_offset) return time;
        // The range is checked by hand because the DateTime constructor would throw, while
        // TryParse has to return an empty result.
        const std::int64_t utcTicks = time.Ticks() - _offset->Ticks();
        if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) return std::nullopt;
        return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
    }

private:
    bool ReadNumber() {
        const std::size_t before = _scanner.Rest().size();
        // Up to five digits are taken so that a number too long for a year is noticed and refused,
        // and not split into two.
        const int number = _scanner.TakeNumber(1, 5).value_or(0);
        const std::size_t length = before - _scanner.Rest().size();
        if (length > 4) return false;
        // Only a colon tells an hour from a day or month, so it is looked for before the number is
        // stored.
        if (_scanner.Take(':')) return ReadTime(number);
        if (length <= 2) {
            _numbers.push_back(number);
            return true;
        }
        // Numbers after a leading year are read as month and day, whatever the culture: 2024-03-05
        // is the fifth of March even where days come first.
        _yearLeads = _numbers.empty();
        // A second long number fails, as exchange returns the year already held.
        return !std::exchange(_year, number);
    }

    bool ReadTime(int hour) {
        const std::optional<int> minute = _scanner.TakeNumber(1, 2);
        // Seconds may be absent and count as 0, but a colon with no digits after it is an error.
        const std::optional<int> second = _scanner.Take(':') ? _scanner.TakeNumber(1, 2) : 0;
        if (_time || !minute || !second || hour > 23 || *minute > 59 || *second > 59) return false;
        _time = TimeSpan(hour, *minute, *second);
        if (_scanner.Take('.')) *_time += TimeSpan(SecondFraction::Read(_scanner.TakeDigits()));
        return true;
    }

    /// A sign starts an offset only once the date and the time are known: before that, a hyphen parts numbers.
    bool ReadOffset() {
        // Works on a copy, so that a failed attempt leaves the scanner where it was for the other
        // readers.
        Scanner ahead = _scanner;
        const bool negative = ahead.Take('-');
        // In "10:30 05-06-2024" the time is known at the first hyphen, but a short number is
        // waiting without a year, so the hyphen is a separator.
        if (!_time || !(negative ? _numbers.empty() || _year : ahead.Take('+'))) return false;
        const std::optional<int> hours = ahead.TakeNumber(1, 2);
        ahead.Take(':');
        // The colon is optional and so are the minutes: +5, +0530 and +05:30 all fit.
        const int minutes = ahead.TakeNumber(2, 2).value_or(0);
        if (!hours || *hours > 14 || minutes > 59 || !ahead.AtEnd()) return false;
        _offset = negative ? -TimeSpan(*hours, minutes, 0) : TimeSpan(*hours, minutes, 0);
        _scanner = ahead;
        return true;
    }

    bool ReadWord() {
        // The culture's own names go first, and the invariant ones serve as a fallback in any
        // culture.
        for (const DateSymbols* symbols : {&_symbols, &Culture::Invariant().Dates}) {
            for (const auto* names : {&symbols->Months, &symbols->ShortMonths})
                if (const auto month = TakeName(*names)) return !std::exchange(_month, *month + 1);
            // The name of a day is skipped without being compared with the date.
            if (TakeName(symbols->Days) || TakeName(symbols->ShortDays)) return true;
            if (const auto half = TakeName(symbols->HalfDays)) return !std::exchange(_halfDay, half);
        }
        if (!TakeWord("Z") && !TakeWord("GMT") && !TakeWord("UTC")) return false;
        _offset = TimeSpan();
        return true;
    }

    bool SkipSeparator() {
        // T parts date and time in ISO 8601. U+202F is a narrow space that some locales put before
        // the half day, and the last three characters follow the year, month and day in East Asian
        // dates.
        return !_scanner.TakeWhile(" \t,./-").empty() || TakeWord("T") || _scanner.Take("\u202F") ||
               _scanner.Take("年") || _scanner.Take("月") || _scanner.Take("日");
    }

    bool TakeWord(std::string_view word) {
        // The character after the word must not be a letter, or "Mar" would match the start of
        // "March" and leave "ch" behind.
        if (word.empty() || Strings::IsAsciiLetter(_scanner.Peek(word.size()))) return false;
        if (!Strings::EqualsIgnoreCase(_scanner.Rest().substr(0, word.size()), word)) return false;
        _scanner.Advance(word.size());
        return true;
    }

    std::optional<int> TakeName(std::span<const std::string> names) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (TakeWord(names[i])) return static_cast<int>(i);
        return std::nullopt;
    }

    bool ApplyHalfDay() {
        if (!_halfDay) return true;
        // A half day needs a time, and 13:00 AM contradicts itself.
        if (!_time || (*_halfDay == 0 && _time->Hours() > 12)) return false;
        *_time += TimeSpan(*_halfDay * 12 - _time->Hours() / 12 * 12, 0, 0);
        return true;
    }

    std::optional<DateTime> ResolveDate() {
        // With no part of a date, a time falls on today, and a text with neither fails.
        if (_numbers.empty() && !_year && !_month)
            return _time ? std::optional(DateTime::Today().WithKind(DateTimeKind::Unspecified)) : std::nullopt;

        const std::string& order = _symbols.ShortDate;
        const std::size_t monthAndDay = _month ? 1 : 2;
        if (!_year && _numbers.size() > monthAndDay) {
            // A short year is taken from the first or the last place, depending on the pattern.
            // With M before y, 05/06/29 gives 2029 and 05/06/30 gives 1930.
            const auto place = order.find('y') < order.find('M') ? _numbers.begin() : _numbers.end() - 1;
            _year = *place + (*place <= LastShortYear ? 2000 : 1900);
            _numbers.erase(place);
        }
        // A year and a month without a day mean the first of that month. Otherwise day-first
        // numbers are reversed, so that the month is at the front and the day at the back from
        // here on.
        if (_year && _numbers.size() + 1 == monthAndDay)
            _numbers.push_back(1);
        else if (!_yearLeads && order.find('d') < order.find('M'))
            std::ranges::reverse(_numbers);
        if (_numbers.size() != monthAndDay) return std::nullopt;

        // A day and month alone belong to the current year.
        const int year = _year ? *_year : DateTime::Now().Year();
        const int month = _month.value_or(_numbers.front());
        if (!DateTime::IsValidDate(year, month, _numbers.back())) return std::nullopt;
        return DateTime(year, month, _numbers.back());
    }

    Scanner _scanner;
    // Held by reference, so the culture must outlive the reader.
    const DateSymbols& _symbols;
    std::vector<int> _numbers;  ///< Those of one or two digits, which may be a day, a month or a year.
    std::optional<int> _year;
    bool _yearLeads = false;
    std::optional<int> _month;
    std::optional<int> _halfDay;
    std::optional<TimeSpan> _time;
    std::optional<TimeSpan> _offset;
};

}  // namespace

DateTime DateTime::Parse(std::string_view text, const Culture& culture) {
    if (const std::optional<DateTime> time = TryParse(text, culture)) return *time;
    throw FormatError(fmt::format("'{}' is not a valid date and time.", text));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture) {
    // Trimming also serves ReadOffset, which accepts an offset only at the very end of the text.
    return DateReader(Strings::Trim(text), culture.Dates).Read();
}

}  // namespace Tavo::inline Engine
