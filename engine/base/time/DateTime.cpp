/*
 * Does the calendar arithmetic of DateTime on a single count of ticks, borrowing the conversion
 * between day numbers and dates from std::chrono. Both constructors check the range, and the
 * arithmetic ends in one of them, so a value outside the years 1 to 9999 cannot arise. Zone
 * conversions are the exception to raising errors: Shifted clamps them to the range. The current
 * time comes from a replaceable source guarded by a mutex, or else from the system clock.
 */
#include "engine/base/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <ostream>

#include "engine/base/Error.h"
#include "engine/base/time/TimeZone.h"

namespace Tavo::inline Engine {
namespace {

namespace chrono = std::chrono;

// Days from the first of January of year 1, which is day 0, to the start of 1970.
constexpr int DaysBeforeUnixEpoch = 719'162;
constexpr int LastYear = 9999;

constinit std::mutex sourceMutex;

std::function<DateTime()>& ClockSource() {
    // Never destroyed, as destructors of other statics may still ask the time.
    static auto& source = *new std::function<DateTime()>;
    return source;
}

[[noreturn]] void ThrowOutOfRange() { throw OutOfRangeError("The date or time is out of range."); }

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    // Ticks are never negative, so the division drops the time of day and always rounds down to
    // the day.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

DateTime Shifted(DateTime time, TimeSpan offset, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(time.Ticks() + offset.Ticks(), 0, DateTime::MaxTicks), kind);
}

}  // namespace

void WallClock::SetSource(std::function<DateTime()> source) {
    const std::scoped_lock lock(sourceMutex);
    ClockSource() = std::move(source);
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    // IsValidDate goes first, since the chrono conversion below would accept a day such as 31
    // April and move it into May.
    if (!IsValidDate(year, month, day) || std::min({hour, minute, second, millisecond}) < 0 || hour > 23 ||
        minute > 59 || second > 59 || millisecond > 999)
        ThrowOutOfRange();
    const auto days = static_cast<int>(chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count());
    _ticks = TimeSpan(days + DaysBeforeUnixEpoch, hour, minute, second, millisecond).Ticks();
}

DateTime DateTime::UnixEpoch() { return DateTime(DaysBeforeUnixEpoch * TimeSpan::TicksPerDay, DateTimeKind::Utc); }

DateTime DateTime::UtcNow() {
    // The lock is held while the source runs, so calls to it never overlap, and a source must not
    // itself read or replace the WallClock. Whatever kind it returns is relabelled as UTC, without
    // conversion.
    if (const std::scoped_lock lock(sourceMutex); ClockSource()) return ClockSource()().WithKind(DateTimeKind::Utc);
    using Tick = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return UnixEpoch().AddTicks(chrono::floor<Tick>(chrono::system_clock::now().time_since_epoch()).count());
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > LastYear || month < 1 || month > 12) ThrowOutOfRange();
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // The year and month are tested before DaysInMonth is called, as it throws for bad ones.
    return year >= 1 && year <= LastYear && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(_ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day())); }

DayOfWeek DateTime::DayOfWeek() const {
    // The start of 1970 is day 719162, and 719163 % 7 is 4, a Thursday.
    return static_cast<Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);  // Day 0 was a Monday.
}

// Days drops the time of day: noon on 1 February is 31.5 days after the year's start, which gives
// 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Keeps the sum below from overflowing, as two values up to MaxTicks fit in 64 bits. Large
    // negative amounts need no test: the sum is then negative and the constructor refuses it.
    if (ticks > MaxTicks) ThrowOutOfRange();
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // Written as a negated comparison so that NaN is refused too, before it is converted to an
    // integer.
    if (!(std::abs(milliseconds) <= TimeSpan(MaxTicks).TotalMilliseconds())) ThrowOutOfRange();
    return *this + TimeSpan::FromMilliseconds(milliseconds);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    // Marked as UTC before the lookup, so that an unspecified time is not taken for a local clock
    // reading.
    return Shifted(*this, TimeZone::Local().UtcOffset(WithKind(DateTimeKind::Utc)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return Shifted(*this, -TimeZone::Local().UtcOffset(*this), DateTimeKind::Utc);
}

// The round-trip format keeps all seven decimals and the kind, and does not vary with the culture.
std::ostream& operator<<(std::ostream& stream, const DateTime& time) { return stream << time.ToString("o"); }

}  // namespace Tavo::inline Engine
