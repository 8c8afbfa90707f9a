#pragma once

#include <cstdint>
#include <string>

#include "engine/base/time/DateTimeOffset.h"
#include "engine/base/time/TimeZone.h"

/// Calendar arithmetic. Only the conversion to an offset looks at a zone, and nothing looks at the kind.
namespace Tavo::Extension::inline DateTimeExtension {

/// The hours at which the periods of the day change.
inline constexpr int EveningEnds = 2;
inline constexpr int MorningEnds = 12;
inline constexpr int AfternoonEnds = 18;

DateTime Date1970();
/// The hours by which the local clock is ahead of UTC now.
double UtcOffset();

/// Whole years.
int CalculateAge(DateTime dateTime, DateTime currentDateTime = DateTime::Now());
/// Rounded to the nearest day, halves to even.
int GetDays(DateTime dateTime, DateTime toDate);
/// Whole milliseconds since Date1970.
std::int64_t GetTimestamp(DateTime datetime);
/// "morning", "afternoon" or "evening".
std::string GetPeriodOfDay(DateTime dateTime);

bool IsToday(DateTime dateTime);
/// Despite their names, these give the same time a day later, and a day earlier.
DateTime IsTomorrow(DateTime dateTime);
DateTime IsYesterday(DateTime dateTime);
bool IsWeekend(DateTime dateTime);
bool IsWorkDay(DateTime dateTime);
/// Whether it falls on Easter Sunday.
bool IsEaster(DateTime dateTime);

/// These keep the time of day, and stay on a day that already fits.
DateTime GetNextWeekday(DateTime dateTime, DayOfWeek weekday);
DateTime GetPreviousWeekday(DateTime dateTime, DayOfWeek weekday);
DateTime GetFirstDayOfWeek(DateTime dateTime, const Culture& cultureInfo = Culture::Current());
DateTime GetLastDayOfWeek(DateTime dateTime, const Culture& cultureInfo = Culture::Current());
int GetWeekOfYear(DateTime dateTime, const Culture& cultureInfo = Culture::Current());

int GetDaysOfMonth(DateTime dateTime);
/// These give midnight, of no kind.
DateTime GetFirstDayOfMonth(DateTime dateTime);
DateTime GetFirstDayOfMonth(DateTime dateTime, DayOfWeek dayOfWeek);
DateTime GetLastDayOfMonth(DateTime dateTime);
DateTime GetLastDayOfMonth(DateTime dateTime, DayOfWeek dayOfWeek);

inline bool IsDateEqual(DateTime dateTime, DateTime dateToCompare) { return dateTime.Date() == dateToCompare.Date(); }
inline bool IsTimeEqual(DateTime dateTime, DateTime timeToCompare) {
    return dateTime.TimeOfDay() == timeToCompare.TimeOfDay();
}
inline bool IsBefore(DateTime dateTime, DateTime other) { return dateTime < other; }
inline bool IsAfter(DateTime dateTime, DateTime other) { return dateTime > other; }

/// The instant, in UTC, at which the zone's clocks show this time. One that they skip raises ArgumentError.
DateTimeOffset ToDateTimeOffset(DateTime dateTime, const TimeZone& localTimeZone = TimeZone::Local());

/// "Today at 2:30 pm". Days from five days ago on, future ones included, go by their weekday, and older ones by date.
std::string ToFriendlyDateString(DateTime dateTime, const Culture& cultureInfo = Culture::Current());

}  // namespace Tavo::Extension::inline DateTimeExtension
