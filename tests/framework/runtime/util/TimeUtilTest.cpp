/*
 * Fixes the clock and the time zone, so that stamps and waiting times can be compared with exact
 * numbers.
 */
#include "framework/runtime/util/TimeUtil.h"

#include "engine/base/time/TimeZone.h"

namespace Tavo::Util::TimeUtil {
namespace {

TEST(TimeUtil, LocalStampsRunAheadInSummerAndUtcStampsDoNot) {
    constexpr std::int64_t unixTime = 1'719'835'200;
    WallClock::SetSource([] { return DateTime(2024, 7, 1, 12, 0, 0, 250); });
    TimeZone::SetLocal("Europe/Berlin");
    EXPECT_EQ(UtcTimeStamp(), unixTime);
    EXPECT_EQ(DateTime2TimeStamp13(Now(), true), unixTime * 1000 + 250);
    // Berlin is two hours ahead of UTC in July, but this stamp gains the summer hour alone.
    EXPECT_EQ(TimeStamp(), unixTime + 3600);
    EXPECT_EQ(TimeStamp2DateTime(TimeStamp()), DateTime(2024, 7, 1, 14));
    EXPECT_EQ(TimeStamp2DateTime(TimeStamp13()), Now());
}

TEST(TimeUtil, CountsToTheNextTimeTheClockShowsAnHour) {
    WallClock::SetSource([] { return DateTime(2024, 12, 31, 14); });
    TimeZone::SetLocal("UTC");
    // Hours are held to 0 to 23: -5 means midnight, ten hours away, and 30 means 23. The current
    // hour means tomorrow's.
    for (auto [hour, hours] : {std::pair{15, 1}, {14, 24}, {-5, 10}, {30, 9}})
        EXPECT_EQ(GetSecondsToNextHour(hour), hours * 3600) << hour;
}

}  // namespace
}  // namespace Tavo::Util::TimeUtil
