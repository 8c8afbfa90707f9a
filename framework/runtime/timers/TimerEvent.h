#pragma once

#include "engine/base/object/Delegate.h"

namespace Tavo::Timers {

/// An action that fires after a delay and then at an interval, counted in summed frame times. An interval starts
/// anew at each firing, so what it overshot is lost.
class TimerEvent {
public:
    /// Takes the next key. Negative numbers count as 0, and a count of 0 is endless.
    TimerEvent(Engine::Action action, float delay, float interval, int count = 1, bool timeScale = true);

    int Key() const { return _key; }
    const Engine::Action& Action() const { return _action; }
    bool Enable() const { return _enable; }
    /// -1 once it has run out.
    float Delay() const { return _delay; }
    float Interval() const { return _interval; }
    int Count() const { return _limit; }
    /// Whether it counts game time rather than real time.
    bool TimeScale() const { return _timeScale; }

    /// Counts this frame's time, and fires if it is due.
    void Update();
    /// Counts from 0 again; a spent delay stays spent.
    void Start();
    void Stop() { _enable = false; }
    /// Fires now, and counts that. An action whose target is gone is passed over.
    void DoAction();

private:
    void StopIfSpent();

    static inline int _timerKey = 0;

    int _key = _timerKey++;
    Engine::Action _action;
    bool _enable = true;
    float _delay;
    float _interval;
    int _limit;
    bool _timeScale;
    float _time = 0;
    long long _count = 0;
};

}  // namespace Tavo::Timers
