#pragma once

#include "engine/base/time/DateTime.h"

namespace Tavo::inline Engine {

/// An instant, as the reading of a clock and how far that clock runs ahead of UTC. Equal when the instants are.
struct DateTimeOffset {
    DateTime ClockTime;
    TimeSpan Offset;

    DateTime UtcDateTime() const { return (ClockTime - Offset).WithKind(DateTimeKind::Utc); }

    bool operator==(const DateTimeOffset& other) const { return UtcDateTime() == other.UtcDateTime(); }
};

}  // namespace Tavo::inline Engine
