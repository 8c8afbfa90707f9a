#include "engine/platform/system/RealTime.h"
#include "framework/runtime/profiling/GCWatcher.h"
#include "framework/runtime/profiling/LowPerformace.h"
#include "framework/runtime/profiling/RuntimeUtil.h"
#include "framework/runtime/profiling/ShowFPS.h"
#include "framework/runtime/profiling/TimeShift.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Test {

namespace {

using TestTools = Testing::EngineTest;

void TakeTime() { RealTime::Set(RealTime::Seconds() + 0.125); }

TEST_F(TestTools, RuntimeTimingsNestAndLogToTwoDecimals) {
    RuntimeUtil::Begin();
    TakeTime();
    EXPECT_FLOAT_EQ(RuntimeUtil::TestOnce(TakeTime, false), 125);
    EXPECT_FLOAT_EQ(RuntimeUtil::End(false), 250);
    EXPECT_THROW(RuntimeUtil::End(), InvalidOperationError);
    EXPECT_EQ(RuntimeUtil::TestCount(nullptr, 3), 0);
    EXPECT_TRUE(LogLines.empty());

    EXPECT_FLOAT_EQ(RuntimeUtil::TestAverage(TakeTime, 4), 125);
    EXPECT_THAT(LogLines, testing::ElementsAre(testing::MatchesRegex(
                              "<color=yellow>.Runtime Test.</color>\t [0-9-]{10} [0-9:]{8}Z\t125.00")));
}

TEST_F(TestTools, AWatchedObjectCallsBackOnceAfterItIsDestroyed) {
    int calls = 0;
    const auto object = SceneObject::Create("Watched");
    EXPECT_EQ(GCWatcher::GCWatch(object, [&] { ++calls; }), object);
    EXPECT_THROW(GCWatcher::GCWatch(object, [] {}), ArgumentError);
    RunFrames(2);
    EXPECT_EQ(calls, 0);
    Destroy(object);
    RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TestTools, TheRateLabelFadesBetweenItsColoursByTheRate) {
    const auto label = Spawn<ShowFPS>();
    for (const auto& [rate, share] : {std::pair{60.0f, 1.0f}, {25.0f, 0.0f}, {42.5f, 0.5f}, {10.0f, 0.0f}}) {
        RunFrames(static_cast<int>(4 * rate), 1 / rate);
        EXPECT_NEAR(label->Fps(), rate, 0.5f);
        EXPECT_THAT(label->TextColor(), IsNear(Color::Lerp(label->ColorWarning, label->ColorNormal, share), 0.02f))
            << rate;
    }
}

TEST_F(TestTools, TimeShiftAndTheSlowSumWorkEachFrame) {
    const auto shift = Spawn<TimeShift>();
    shift->Speed = 2.5f;
    const auto slow = Spawn<LowPerformace>();
    RunFrames();
    EXPECT_EQ(Time::TimeScale(), 2.5f);
    EXPECT_EQ(slow->Sum(), 1642668640);  // 12499997500000 wrapped to 32 bits.
    slow->Count = 0;
    RunFrames();
    EXPECT_EQ(slow->Sum(), 0);
}

}  // namespace

}  // namespace Tavo::Test
