/*
 * Checks dates, time zones and time spans: the limits of the calendar, writing and reading text,
 * and conversion between local time and UTC. Tests that depend on the zone set it first, since it
 * is shared state.
 */
#include "engine/base/time/DateTime.h"

#include "engine/base/Error.h"
#include "engine/base/time/TimeZone.h"

namespace Tavo {
namespace {

TEST(DateTime, KnowsTheCalendarAndItsEnds) {
    // Ticks are 100 nanoseconds each, counted from the start of year 1.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // A century is a leap year only if 400 divides it.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_THROW(DateTime(1900, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime().AddDays(-1), OutOfRangeError);
}

TEST(DateTime, Formats) {
    // The 120 milliseconds show that F drops trailing zeros, giving .12, while "o" writes all
    // seven places.
    const DateTime time(2024, 6, 5, 13, 4, 9, 120, DateTimeKind::Utc);
    const std::pair<const char*, const char*> cases[] = {
        {"", "06/05/2024 13:04:09"},
        {"o", "2024-06-05T13:04:09.1200000Z"},
        {"r", "Wed, 05 Jun 2024 13:04:09 GMT"},
        {"dddd, MMMM d yy", "Wednesday, June 5 24"},
        {"h:m tt 'at' ss.FFF", "1:4 PM at 09.12"},
        {"%d", "5"},
    };
    for (auto [format, text] : cases) EXPECT_EQ(time.ToString(format), text);
    EXPECT_EQ(time.ToString("F", Culture::Find("de-DE")), "Mittwoch, 5. Juni 2024 13:04:09");
}

TEST(DateTime, ParsesTheUsualForms) {
    TimeZone::SetLocal("Europe/Berlin");
    // Berlin is two hours ahead of UTC in June. Text with a zone is turned into local time, so
    // 06:04 at -05:00 is 11:04 UTC and 13:04 here.
    for (const char* text : {"06/05/2024 13:04:00", "2024-06-05T13:04", "6/5/24 1:04 pm", "5 June 2024 13:04",
                             "Wed, 05 Jun 2024 11:04:00 GMT", "2024-06-05T06:04:00.000-05:00", "2024-06-05T11:04:00Z"})
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 6, 5, 13, 4)) << text;
    for (const char* text : {"", "15", "13/01/2024", "02/30/2024", "2024-06-05 24:00", "soon", "1/2/3/4"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    for (const char* name : {"de-DE", "en-US", "zh-CN"}) {
        const DateTime time(2024, 6, 5, 13, 4, 9);
        // Reading must use the culture that wrote the text, as the order of day and month differs.
        EXPECT_EQ(DateTime::TryParse(time.ToString("G", Culture::Find(name)), Culture::Find(name)), time) << name;
    }
}

TEST(DateTime, ReadsTheInjectedClockAndZone) {
    // The source gives UTC, so 22:30 falls on the next day in Berlin.
    WallClock::SetSource([] { return DateTime(2024, 7, 1, 22, 30); });
    TimeZone::SetLocal("Europe/Berlin");
    EXPECT_EQ(DateTime::Now().ToString("o"), "2024-07-02T00:30:00.0000000+02:00");
    // In winter the offset is only one hour.
    EXPECT_EQ(DateTime(2024, 1, 1, 12).ToUniversalTime(), DateTime(2024, 1, 1, 11));
    EXPECT_THROW(TimeZone::Find("Moon/Base"), ArgumentError);
}

TEST(TimeSpan, WritesReadsAndOverflows) {
    const TimeSpan span = -TimeSpan(1, 2, 3, 4, 500);
    EXPECT_EQ(span.ToString(), "-1.02:03:04.5000000");
    // A custom format shows just the parts it names, without days, hours or sign.
    EXPECT_EQ(span.ToString(R"(mm\:ss)"), "03:04");
    // The smallest span has no positive counterpart, so it cannot be read as a positive number and
    // then negated.
    for (const TimeSpan each : {span, TimeSpan(), TimeSpan::MinValue()})
        EXPECT_EQ(TimeSpan::Parse(each.ToString()), each);
    EXPECT_FALSE(TimeSpan::TryParse("1:60"));
    // 1e10 days are about 8.6e21 ticks, far beyond 64 bits.
    EXPECT_THROW(TimeSpan::FromDays(1e10), OverflowError);
}

}  // namespace
}  // namespace Tavo
