#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text/Culture.h"
#include "engine/base/time/TimeSpan.h"

namespace Tavo::inline Engine {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A Gregorian date and time in the years 1 to 9999, as ticks of 100 ns since their start. Leaving that range raises
/// OutOfRangeError. The kind only steers conversions: comparing and subtracting look at the ticks alone.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    /// The start of 1970, in UTC.
    static DateTime UnixEpoch();

    /// These read the WallClock.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }

    static int DaysInMonth(int year, int month);
    static bool IsValidDate(int year, int month, int day);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Engine::DayOfWeek DayOfWeek() const;
    /// 1 for the first of January.
    int DayOfYear() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const;
    /// These round the amount to the nearest millisecond.
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000); }
    DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60'000); }
    DateTime AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000); }
    DateTime AddDays(double days) const { return AddMilliseconds(days * 86'400'000); }
    /// A day that the new month lacks becomes its last.

    /// An unspecified time is taken to be of the other kind. Results beyond the range stop at its ends.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::weak_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    std::size_t Hash() const { return static_cast<std::size_t>(_ticks); }

    /// One letter is a standard format: `d D t T f F g G M Y` take the culture's patterns (G is the default), and
    /// `o` (round trip), `s` (sortable), `u` and `r` are the same everywhere. Anything longer is a custom format, made
    /// of `y M d h H m s f F t g z K : /` and literals.
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Invariant()) const;

    /// Reads ISO 8601 and the usual written forms, with numbers in the culture's order. A text that has a zone gives
    /// local time, and any other an unspecified one; a time alone falls on today. Raises FormatError.
    static DateTime Parse(std::string_view text, const Culture& culture = Culture::Invariant());
    static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture = Culture::Invariant());

    friend std::ostream& operator<<(std::ostream& stream, const DateTime& time);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

namespace WallClock {

/// Replaces the system's clock with a source of UTC times, which any thread may call. An empty one restores it.
void SetSource(std::function<DateTime()> source);

}  // namespace WallClock

}  // namespace Tavo::inline Engine
