#pragma once

#include <cstdint>

#include "engine/base/time/DateTime.h"

/// The wall clock, as timestamps and calendar parts.
///
/// A local timestamp is the difference of two readings of the local clock, so in summer time it is an hour ahead of
/// Unix time. The UTC forms give Unix time. Those with "13" in their name count milliseconds, the others seconds.
namespace Tavo::Util::TimeUtil {

inline constexpr bool UseUtcTime = false;

inline constexpr int SecondsForOneMinute = 60;
inline constexpr int SecondsForOneHour = 3600;
inline constexpr int SecondsForOneDay = 86400;
inline constexpr int SecondsForOneYear = 31536000;

DateTime Now();
/// The Unix epoch, as the local clock showed it.
DateTime StartTime();

inline int Year() { return Now().Year(); }
inline int Month() { return Now().Month(); }
inline int Day() { return Now().Day(); }
inline int Hour() { return Now().Hour(); }
inline int Minute() { return Now().Minute(); }
inline int Second() { return Now().Second(); }
inline int Millisecond() { return Now().Millisecond(); }

std::int64_t DateTime2TimeStamp(DateTime dt, bool isUtc = false);
std::int64_t DateTime2TimeStamp13(DateTime dt, bool isUtc = false);
/// Reads a local timestamp of up to ten digits as seconds, and a longer one as milliseconds.
DateTime TimeStamp2DateTime(std::int64_t timeStamp);

inline std::int64_t LocalTimeStamp() { return DateTime2TimeStamp(DateTime::Now()); }
inline std::int64_t LocalTimeStamp13() { return DateTime2TimeStamp13(DateTime::Now()); }
inline std::int64_t UtcTimeStamp() { return DateTime2TimeStamp(DateTime::UtcNow(), true); }
inline std::int64_t UtcTimeStamp13() { return DateTime2TimeStamp13(DateTime::UtcNow(), true); }
inline std::int64_t TimeStamp() { return UseUtcTime ? UtcTimeStamp() : LocalTimeStamp(); }
inline std::int64_t TimeStamp13() { return UseUtcTime ? UtcTimeStamp13() : LocalTimeStamp13(); }

/// Until the clock next shows that hour, which is kept within 0 to 23. On the hour itself, that is a whole day.
int GetSecondsToNextHour(int hour);
inline int GetSecondsToNextDay() { return GetSecondsToNextHour(0); }

}  // namespace Tavo::Util::TimeUtil
