#include "framework/runtime/profiling/StopwatchUtil.h"

#include "engine/platform/system/RealTime.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Test {

namespace {

using Stopwatch = Testing::EngineTest;

void TakeTime() { RealTime::Set(RealTime::Seconds() + 1.25); }

TEST_F(Stopwatch, CountsWholeSecondsAndKeepsRunsApart) {
    RealTime::Set(0);
    StopwatchUtil::Start(1);
    const auto nested = [] {
        TakeTime();
        EXPECT_EQ(StopwatchUtil::TestOnce(TakeTime, false), 1250);
    };
    EXPECT_EQ(StopwatchUtil::TestOnce(nested, false), 2500);
    EXPECT_EQ(StopwatchUtil::Stop(1, false), 2500);
    EXPECT_EQ(StopwatchUtil::Stop(1, false), 0);
    EXPECT_EQ(StopwatchUtil::TestOnce(nullptr), 0);

    EXPECT_EQ(StopwatchUtil::TestAverage(TakeTime, 4), 1250);
    EXPECT_THAT(LogLines, testing::ElementsAre(
                              testing::MatchesRegex("<color>.Stopwatch Test.</color>\t [0-9-]{10} [0-9:]{8}Z\t1250")));
}

}  // namespace

}  // namespace Tavo::Test
