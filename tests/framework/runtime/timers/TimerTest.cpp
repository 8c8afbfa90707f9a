#include "framework/runtime/timers/Timer.h"

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

namespace Tavo::Timers {
namespace {

using testing::ElementsAre;

class Timing : public Testing::EngineTest {
protected:
    /// The passes, out of ten of a quarter second, in which `Fire` ran.
    List<int> Firings() {
        for (_pass = 1; _pass <= 10; ++_pass) RunFrames(1, 0.25f);
        return std::exchange(_firings, {});
    }

    const Action Fire = [this] { _firings.Add(_pass); };

private:
    int _pass = 0;
    List<int> _firings;
};

TEST_F(Timing, EventsFireInTheirPassesAndStayRegistered) {
    const auto timer = Timer::Ins();
    timer->Delay(Fire, -1);
    EXPECT_THAT(Firings(), ElementsAre(1));
    const int oneShot = timer->Delay(Fire, 1);
    EXPECT_THAT(Firings(), ElementsAre(4));
    timer->GetTimerEvent(oneShot)->Start();
    EXPECT_THAT(Firings(), ElementsAre(1));
    timer->Interval(Fire, 0.6f, 2);
    EXPECT_THAT(Firings(), ElementsAre(3, 6));
    timer->Delay(Fire, 1, 0.5f, 2);
    EXPECT_THAT(Firings(), ElementsAre(5, 7));

    Time::SetTimeScale(0);
    timer->Interval(Fire, 0.25f);
    timer->Interval(Fire, 1, false);
    EXPECT_THAT(Firings(), ElementsAre(4, 8));
    EXPECT_EQ(timer->Count(), 6);
    timer->StopAll();
    EXPECT_THAT(Firings(), ElementsAre());
    EXPECT_THROW(timer->Stop(oneShot), MissingKeyError);
}

TEST_F(Timing, ACountedEventEndsWhateverItsActionDoes) {
    const auto timer = Timer::Ins();
    timer->Delay([] { throw FormatError(); }, 0.5f);
    const auto overrun = timer->GetTimerEvent(timer->Interval(Fire, 0, 1));
    overrun->DoAction();
    overrun->DoAction();
    int key = 0;
    key = timer->Interval([&] { timer->Stop(key); }, 0);
    EXPECT_THAT(Firings(), ElementsAre(0, 0, 1));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Timing, TheNextHourIsTodayOnlyBeforeItHasBegun) {
    WallTime = DateTime(2024, 5, 15, 7, 59, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(Timer::GetSecondsToNextHour(8), 30);
    EXPECT_EQ(Timer::GetSecondsToNextHour(7), 23 * 3600 + 30);
    EXPECT_EQ(Timer::GetSecondsToNextHour(25), 15 * 3600 + 30);
    EXPECT_EQ(Timer::Ins()->GetTimerEvent(Timer::Ins()->UpdateTimer(Fire, 8))->Delay(), 30);
}

}  // namespace
}  // namespace Tavo::Timers
