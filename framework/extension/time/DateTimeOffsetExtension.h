#pragma once

#include "framework/extension/time/DateTimeExtension.h"

namespace Tavo::Extension::inline DateTimeOffsetExtension {

/// Goes by its own clock time, whatever its offset.
inline bool IsToday(const DateTimeOffset& dateTimeOffset) {
    return DateTimeExtension::IsToday(dateTimeOffset.ClockTime);
}

/// What the zone's clocks show at that instant.
inline DateTime ToLocalDateTime(const DateTimeOffset& dateTimeOffset,
                                const TimeZone& localTimeZone = TimeZone::Local()) {
    const DateTime utc = dateTimeOffset.UtcDateTime();
    return (utc + localTimeZone.UtcOffset(utc)).WithKind(DateTimeKind::Unspecified);
}

}  // namespace Tavo::Extension::inline DateTimeOffsetExtension
