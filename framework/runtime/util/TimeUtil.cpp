#include "framework/runtime/util/TimeUtil.h"

#include <algorithm>

namespace Tavo::Util::TimeUtil {
namespace {

constexpr std::int64_t LargestStampInSeconds = 9'999'999'999;

std::int64_t TicksSinceEpoch(DateTime dt, bool isUtc) {
    const DateTime epoch = DateTime::UnixEpoch();
    return (isUtc ? dt.ToUniversalTime() - epoch : dt - epoch.ToLocalTime()).Ticks();
}

}  // namespace

DateTime Now() { return UseUtcTime ? DateTime::UtcNow() : DateTime::Now(); }

DateTime StartTime() { return UseUtcTime ? DateTime::UnixEpoch() : DateTime::UnixEpoch().ToLocalTime(); }

std::int64_t DateTime2TimeStamp(DateTime dt, bool isUtc) {
    return TicksSinceEpoch(dt, isUtc) / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime2TimeStamp13(DateTime dt, bool isUtc) {
    return TicksSinceEpoch(dt, isUtc) / TimeSpan::TicksPerMillisecond;
}

DateTime TimeStamp2DateTime(std::int64_t timeStamp) {
    const auto amount = static_cast<double>(timeStamp);
    return timeStamp <= LargestStampInSeconds ? StartTime().AddSeconds(amount) : StartTime().AddMilliseconds(amount);
}

int GetSecondsToNextHour(int hour) {
    hour = std::clamp(hour, 0, 23);
    const DateTime now = Now();
    const DateTime target = now.Date() + TimeSpan(now.Hour() >= hour ? 1 : 0, hour, 0, 0);
    return static_cast<int>((target - now).Ticks() / TimeSpan::TicksPerSecond);
}

}  // namespace Tavo::Util::TimeUtil
