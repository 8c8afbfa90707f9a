/*
 * Checks ages, day counts, week lookups, zone conversion and friendly day names against fixed
 * dates. Most tests pass the culture or zone as an argument, while the last one replaces the
 * clock, local zone and current culture that its helper reads.
 */
#include "engine/base/Error.h"
#include "framework/extension/time/DateTimeOffsetExtension.h"

namespace Tavo::Extension {
namespace {

TEST(DateTimeExtension, CountsDaysAndYears) {
    EXPECT_EQ(CalculateAge({2000, 3, 15}, {2024, 3, 14}), 23);
    EXPECT_EQ(CalculateAge({2000, 3, 15}, {2024, 3, 15}), 24);
    // Two and a half days count as two.
    EXPECT_EQ(GetDays({2024, 1, 1}, {2024, 1, 3, 12}), 2);
    EXPECT_EQ(GetTimestamp(Date1970().AddTicks(-15'000)), -1);
    // Hour 1 still belongs to the evening, and the morning starts at 2.
    for (auto [hour, period] : {std::pair{1, "evening"}, {2, "morning"}, {12, "afternoon"}, {18, "evening"}})
        EXPECT_EQ(GetPeriodOfDay({2024, 1, 1, hour}), period);
    EXPECT_TRUE(IsEaster({2024, 3, 31, 10}) && IsEaster({2025, 4, 20}));
    EXPECT_FALSE(IsEaster({2024, 4, 1}));
}

TEST(DateTimeExtension, FindsWeekdaysAndWeeksByCulture) {
    const DateTime monday(2024, 5, 20, 14, 30);
    const Culture& german = Culture::Find("de-DE");
    // The German week starts on this Monday and the invariant one on Sunday, so its last day is
    // Saturday the 25th. The week helpers keep the time of day, whereas the month helpers return
    // midnight.
    EXPECT_EQ(GetFirstDayOfWeek(monday, german), monday);
    EXPECT_EQ(GetLastDayOfWeek(monday, Culture::Invariant()), DateTime(2024, 5, 25, 14, 30));
    EXPECT_EQ(GetFirstDayOfMonth(monday, DayOfWeek::Sunday), DateTime(2024, 5, 5));
    EXPECT_EQ(GetLastDayOfMonth(monday, DayOfWeek::Saturday), DateTime(2024, 5, 25));
    // This Sunday closes the German week that began on 28 December. The invariant week 1 holds
    // only 1 and 2 January, so the 3rd opens week 2.
    EXPECT_EQ(GetWeekOfYear({2021, 1, 3}, german), 53);
    EXPECT_EQ(GetWeekOfYear({2021, 1, 3}, Culture::Invariant()), 2);
}

TEST(DateTimeExtension, ConvertsThroughAZone) {
    const TimeZone berlin = TimeZone::Find("Europe/Berlin");
    const DateTimeOffset instant = ToDateTimeOffset({2024, 7, 1, 12}, berlin);
    EXPECT_EQ(instant.ClockTime, DateTime(2024, 7, 1, 10));
    EXPECT_EQ(ToLocalDateTime(instant, TimeZone::Find("Asia/Tokyo")), DateTime(2024, 7, 1, 19));
    // Clocks jump from 2:00 to 3:00 that night, so 2:30 never occurs.
    EXPECT_THROW(ToDateTimeOffset({2024, 3, 31, 2, 30}, berlin), ArgumentError);
    // Here 2:30 occurs twice. Standard time, one hour ahead, is chosen; summer time would give
    // 0:30.
    EXPECT_EQ(ToDateTimeOffset({2024, 10, 27, 2, 30}, berlin).ClockTime, DateTime(2024, 10, 27, 1, 30));
}

TEST(DateTimeExtension, NamesRecentDays) {
    // At one in the morning, 14:30 the day before is under eleven hours ago yet reads as
    // Yesterday, so calendar days are compared. Five days back still gets a weekday name, six a
    // date.
    WallClock::SetSource([] { return DateTime(2024, 5, 15, 1); });
    TimeZone::SetLocal("UTC");
    Culture::SetCurrent("");
    for (auto [day, name] :
         {std::pair{16, "Thursday"}, {15, "Today"}, {14, "Yesterday"}, {10, "Friday"}, {9, "May 09, 2024"}})
        EXPECT_EQ(ToFriendlyDateString({2024, 5, day, 14, 30}), name + std::string(" at 14:30"));
}

}  // namespace
}  // namespace Tavo::Extension
