/*
 * Triggers are stepped by hand with fixed time slices, so no scene is needed and their firings can
 * be compared exactly. The timer is started and then fed frames, which also count down its
 * cooldown while it is stopped. The progress trigger polls a value through a function and runs
 * only when its owner sets the running flag.
 */
#include <gtest/gtest.h>

#include "game/kit/items/triggers/ProgressTrigger.h"
#include "game/kit/items/triggers/TimerTrigger.h"

namespace Tavo::Game {

namespace {

TEST(TimerTrigger, FiresAtItsIntervalStopsAfterItsDurationAndCoolsDown) {
    List<float> firings;
    float clock = 0;
    // The numbers are the interval, the duration and the cooldown. The steps are halves, which
    // floats add exactly, so the clock can be compared for equality.
    TimerTrigger timer([&] { firings.Add(clock); }, 1, 3, 2);
    ASSERT_TRUE(timer.Start());
    EXPECT_FALSE(timer.Start()) << "already running";
    const auto step = [&] {
        clock += 0.5f;
        timer.Frame(0.5f);
    };
    while (timer.IsRunning) step();
    // The firing at 3 falls on the frame that ends the duration and still counts.
    EXPECT_EQ(firings, (List<float>{1, 2, 3}));
    EXPECT_EQ(clock, 3);

    // Stopped at 3 with a cooldown of 2, the timer refuses at 3.5, 4 and 4.5 and starts again at
    // 5.
    for (int i = 0; i < 3; ++i) {
        step();
        EXPECT_FALSE(timer.Start()) << "cooling down at " << clock;
    }
    step();
    EXPECT_TRUE(timer.Start());
    step();
    step();
    EXPECT_EQ(firings.Count(), 4);
}

TEST(TimerTrigger, WithoutADurationRunsUntilStoppedAndAlsoRaisesItsEvent) {
    int firings = 0, heard = 0;
    TimerTrigger timer([&] { ++firings; }, 0.25f);
    timer.Callback->Event.AddListener([&] { ++heard; });
    timer.Start();
    for (int i = 0; i < 400; ++i) timer.Frame(0.25f);
    EXPECT_TRUE(timer.IsRunning);
    timer.Stop();
    timer.Frame(0.25f);
    EXPECT_EQ(firings, 400);
    EXPECT_EQ(heard, 400);
    EXPECT_TRUE(timer.Start()) << "no cooldown to wait for";
}

TEST(ProgressTrigger, FiresEachArmedThresholdOnceAndOnlyWhileItsOwnerRunsIt) {
    float progress = 0;
    List<std::string> fired;
    ProgressTrigger trigger([&] { return progress; });
    for (const auto& [threshold, compare, name] : {std::tuple{0.5f, ConditionCompareType::GreaterEqual, "half"},
                                                   {0.2f, ConditionCompareType::Less, "early"},
                                                   {0.3f, ConditionCompareType::Equal, "exact"}}) {
        const auto data = trigger.DataList.Add(MakeShared<ProgressTriggerData>());
        data->Progress = threshold;
        data->Compare = compare;
        // The callback outlives this pass of the loop, so it keeps its own copy of the name.
        data->Callback->Action = [&fired, name = std::string(name)] { fired.Add(name); };
        data->Init();
    }
    EXPECT_FALSE(trigger.Start());
    trigger.Frame(0.1f);
    EXPECT_TRUE(fired.IsEmpty());

    trigger.IsRunning = true;
    // The value 0.1 fires "early" once although it comes twice, 0.3 fires "exact", 0.49 nothing
    // and 0.5 "half"; at 0.9 that entry is already spent.
    for (const float value : {0.1f, 0.1f, 0.3f, 0.49f, 0.5f, 0.9f}) {
        progress = value;
        trigger.Frame(0.1f);
    }
    EXPECT_EQ(fired, (List<std::string>{"early", "exact", "half"}));

    // Init arms the entry again, and as progress is still 0.9 it fires on the next frame.
    trigger.DataList[0]->Init();
    trigger.Frame(0.1f);
    EXPECT_EQ(fired.Back(), "half");
    EXPECT_EQ(fired.Count(), 4);
}

}  // namespace

}  // namespace Tavo::Game
