#pragma once

#include <cstdint>

#include "engine/base/containers/Dictionary.h"
#include "framework/runtime/singleton/ScriptSingleton.h"
#include "framework/runtime/timers/TimerEvent.h"

namespace Tavo::Timers {

/// Keeps timer events by key, and advances the enabled ones once a frame, in the order they were made.
///
/// An event that has finished stays registered until it is stopped here. A key that is not registered throws
/// MissingKeyError. Whatever creates an event returns its key.
class Timer : public Singleton::ScriptSingletonOf<Timer> {
public:
    /// Fires once.
    template <std::same_as<bool> TBool = bool>
    int Delay(Action action, float delay, TBool timeScale = true) {
        return CreateTimerEvent(std::move(action), delay, 0, 1, timeScale);
    }
    int Delay(Action action, float delay, float interval, int count, bool timeScale = true);
    /// Fires without end, as does the Interval without a count.
    int Delay(Action action, float delay, float interval, bool timeScale = true);
    int Interval(Action action, float interval, int count, bool timeScale = true);
    int Interval(Action action, float interval, bool timeScale = true);
    /// Fires daily at that hour of the local clock, which is read only now.
    int UpdateTimer(Action action, int hour, int count = 0);

    Shared<TimerEvent> GetTimerEvent(int key) const { return TimerEventDic[key]; }
    int Count() const { return TimerEventDic.Count(); }

    /// From inside an action, stopping its own event or an earlier one makes the next event miss that frame.
    void Stop(int key);
    void Stop(const List<int>& keys);
    void StopAll() { Stop(TimerEventDic.Keys()); }

    /// Until the local clock next shows that hour, which is clamped into 0 to 23.
    static std::int64_t GetSecondsToNextHour(int hour);

    void OnFrame() override;

private:
    static int CreateTimerEvent(Action action, float delay, float interval, int count = 1, bool timeScale = true);

    static inline Dictionary<int, Shared<TimerEvent>> TimerEventDic;
    static inline List<Shared<TimerEvent>> TimerEventList;
};

}  // namespace Tavo::Timers
