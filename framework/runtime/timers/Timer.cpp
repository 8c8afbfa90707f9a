/*
 * Turns each request into a TimerEvent, kept both in a dictionary for lookup by key and in a list
 * that OnFrame walks. Both containers are static and must change together. Stopping by key drops
 * the event, whereas one that has spent its count is just disabled and passed over.
 */
#include "framework/runtime/timers/Timer.h"

#include "framework/runtime/util/TimeUtil.h"

namespace Tavo::Timers {

int Timer::Delay(Action action, float delay, float interval, int count, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, count, timeScale);
}

int Timer::Delay(Action action, float delay, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, 0, timeScale);
}

int Timer::Interval(Action action, float interval, int count, bool timeScale) {
    // With no delay, the first firing comes after a whole interval: for an interval of 2, at about
    // 2 seconds and not at once.
    return CreateTimerEvent(std::move(action), 0, interval, count, timeScale);
}

int Timer::Interval(Action action, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), 0, interval, 0, timeScale);
}

int Timer::UpdateTimer(Action action, int hour, int count) {
    return CreateTimerEvent(std::move(action), static_cast<float>(GetSecondsToNextHour(hour)),
                            Util::TimeUtil::SecondsForOneDay, count, false);
}

void Timer::Stop(int key) {
    // An unknown key throws here, before either container has changed.
    const Shared<TimerEvent> event = GetTimerEvent(key);
    TimerEventDic.Remove(key);
    TimerEventList.Remove(event);
}

void Timer::Stop(const List<int>& keys) {
    for (int key : keys) Stop(key);
}

std::int64_t Timer::GetSecondsToNextHour(int hour) { return Util::TimeUtil::GetSecondsToNextHour(hour); }

void Timer::OnFrame() {
    // The count is read anew at each pass, so an event that an action adds is first advanced in
    // this same frame.
    for (int i = 0; i < TimerEventList.Count(); ++i) {
        const Shared<TimerEvent> event = TimerEventList[i];  // Its action may remove it.
        if (event->Enable()) event->Update();
    }
}

int Timer::CreateTimerEvent(Action action, float delay, float interval, int count, bool timeScale) {
    const auto event = MakeShared<TimerEvent>(std::move(action), delay, interval, count, timeScale);
    TimerEventDic.Add(event->Key(), event);
    TimerEventList.Add(event);
    return event->Key();
}

}  // namespace Tavo::Timers
