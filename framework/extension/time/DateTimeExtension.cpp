/*
 * Answers calendar questions about a DateTime and derives new ones from it. The weekday searches
 * all rest on one distance of 0 to 6 days, and the week functions add the culture's first day to
 * it. Finding the last day of a week goes through its first, and finding a given weekday in a
 * month starts from the month's first or last day. The rest compares dates, counts spans and words
 * them as text.
 */
#include "framework/extension/time/DateTimeExtension.h"

#include "engine/base/Numeric.h"
#include "engine/base/text/Strings.h"
#include "framework/extension/reflection/TExtension.h"

namespace Tavo::Extension::inline DateTimeExtension {
namespace {

/// 0 to 6.
int DaysFromTo(DayOfWeek from, DayOfWeek to) { return (static_cast<int>(to) - static_cast<int>(from) + 7) % 7; }

DayOfWeek FirstDayOf(const Culture& culture) { return static_cast<DayOfWeek>(culture.Dates.FirstDayOfWeek); }

/// The anonymous Gregorian algorithm, with the letters that Meeus gives it.
DateTime EasterSunday(int year) {
    // For 2024, a is 10, h is 4, l is 5 and m is 0, so n is 123: 123 / 31 gives month 3, and 123 %
    // 31 + 1 gives day 31.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int g = (b - (b + 8) / 25 + 1) / 3;
    const int h = (19 * a + b - b / 4 - g + 15) % 30;
    const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {year, n / 31, n % 31 + 1};
}

std::string FriendlyDay(DateTime dateTime, const Culture& culture) {
    // Both sides are cut to midnight first, so 23:59 last night is already one day ago at 00:01.
    // Future days come out negative.
    const int daysAgo = (DateTime::Today() - dateTime.Date()).Days();
    if (daysAgo == 0) return "Today";
    if (daysAgo == 1) return "Yesterday";
    return dateTime.ToString(daysAgo < 6 ? "dddd" : "MMMM dd, yyyy", culture);
}

}  // namespace

DateTime Date1970() { return {1970, 1, 1}; }

// Asked for the present moment, so the result can change with daylight saving. It is a double
// because some zones are off by part of an hour, such as 5.5.
double UtcOffset() { return TimeZone::Local().UtcOffset(DateTime::UtcNow()).TotalHours(); }

int CalculateAge(DateTime dateTime, DateTime currentDateTime) {
    // Month and day are compared as a pair, since the day number within the year shifts after
    // February in leap years. Someone born on 29 February 2000 is 22 on 28 February 2023 and 23 on
    // 1 March.
    const auto dayInYear = [](DateTime date) { return std::pair(date.Month(), date.Day()); };
    return currentDateTime.Year() - dateTime.Year() - (dayInYear(currentDateTime) < dayInYear(dateTime) ? 1 : 0);
}

int GetDays(DateTime dateTime, DateTime toDate) { return RoundTo((toDate - dateTime).TotalDays()); }

// The division drops the fraction towards zero, so 1.5 ms before 1970 gives -1.
std::int64_t GetTimestamp(DateTime datetime) { return (datetime - Date1970()).Ticks() / TimeSpan::TicksPerMillisecond; }

std::string GetPeriodOfDay(DateTime dateTime) {
    const int hour = dateTime.Hour();
    // The evening runs over midnight, from 18 to 23 and on through 0 and 1. It is tested first, or
    // hour 1 would pass for morning.
    if (hour < EveningEnds || hour >= AfternoonEnds) return "evening";
    return hour < MorningEnds ? "morning" : "afternoon";
}

bool IsToday(DateTime dateTime) { return IsDateEqual(dateTime, DateTime::Now()); }
DateTime IsTomorrow(DateTime dateTime) { return dateTime.AddDays(1); }
DateTime IsYesterday(DateTime dateTime) { return dateTime.AddDays(-1); }

bool IsWeekend(DateTime dateTime) {
    return TExtension::EqualsAny(dateTime.DayOfWeek(), {DayOfWeek::Saturday, DayOfWeek::Sunday});
}

bool IsWorkDay(DateTime dateTime) { return !IsWeekend(dateTime); }
bool IsEaster(DateTime dateTime) { return IsDateEqual(dateTime, EasterSunday(dateTime.Year())); }

DateTime GetNextWeekday(DateTime dateTime, DayOfWeek weekday) {
    // From a Friday to Monday is 3 days on; a Friday asked for Friday moves 0.
    return dateTime.AddDays(DaysFromTo(dateTime.DayOfWeek(), weekday));
}

DateTime GetPreviousWeekday(DateTime dateTime, DayOfWeek weekday) {
    // The arguments are swapped to measure backwards: from a Friday, Monday lies 4 days back.
    return dateTime.AddDays(-DaysFromTo(weekday, dateTime.DayOfWeek()));
}

DateTime GetFirstDayOfWeek(DateTime dateTime, const Culture& cultureInfo) {
    return GetPreviousWeekday(dateTime, FirstDayOf(cultureInfo));
}

DateTime GetLastDayOfWeek(DateTime dateTime, const Culture& cultureInfo) {
    return GetFirstDayOfWeek(dateTime, cultureInfo).AddDays(6);
}

int GetWeekOfYear(DateTime dateTime, const Culture& cultureInfo) {
    const DateTime newYear(dateTime.Year(), 1, 1);
    const int leadingDays = DaysFromTo(newYear.DayOfWeek(), FirstDayOf(cultureInfo));
    // Day index, from 0 for 1 January, at which week 1 starts. When the days before the first full
    // week are numerous enough to be a week themselves, week 1 reaches back into the old year and
    // the index is negative.
    const int firstWeekStart = leadingDays >= cultureInfo.Dates.FewestDaysInFirstWeek ? leadingDays - 7 : leadingDays;
    const int day = dateTime.DayOfYear() - 1 - firstWeekStart;
    // Days before week 1 take the number of the old year's last day. With weeks from Monday and at
    // least 4 days in the first, 2 January 2021 has index 1 and week 1 starts at 3, so 31 December
    // 2020 is asked and gives 53.
    return day >= 0 ? day / 7 + 1 : GetWeekOfYear(newYear.AddDays(-1), cultureInfo);
}

int GetDaysOfMonth(DateTime dateTime) { return DateTime::DaysInMonth(dateTime.Year(), dateTime.Month()); }
DateTime GetFirstDayOfMonth(DateTime dateTime) { return {dateTime.Year(), dateTime.Month(), 1}; }
DateTime GetLastDayOfMonth(DateTime dateTime) { return {dateTime.Year(), dateTime.Month(), GetDaysOfMonth(dateTime)}; }

DateTime GetFirstDayOfMonth(DateTime dateTime, DayOfWeek dayOfWeek) {
    // Starting at the 1st, the search ends on the 7th at the latest.
    return GetNextWeekday(GetFirstDayOfMonth(dateTime), dayOfWeek);
}

DateTime GetLastDayOfMonth(DateTime dateTime, DayOfWeek dayOfWeek) {
    return GetPreviousWeekday(GetLastDayOfMonth(dateTime), dayOfWeek);
}

DateTimeOffset ToDateTimeOffset(DateTime dateTime, const TimeZone& localTimeZone) {
    // Dropping the kind makes the zone take this as a reading of its own clocks.
    const DateTime reading = dateTime.WithKind(DateTimeKind::Unspecified);
    if (localTimeZone.IsSkipped(reading)) throw ArgumentError("The zone's clocks never show that time.");
    // A reading of 14:30 in a zone 2 hours ahead becomes 12:30 with a zero offset.
    return {reading - localTimeZone.UtcOffset(reading), TimeSpan()};
}

std::string ToFriendlyDateString(DateTime dateTime, const Culture& cultureInfo) {
    return FriendlyDay(dateTime, cultureInfo) + " at " + Strings::ToLower(dateTime.ToString("t", Culture::Current()));
}

}  // namespace Tavo::Extension::inline DateTimeExtension
