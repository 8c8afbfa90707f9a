/*
 * Sums frame times into _time, which runs first against the delay and then against the interval.
 * Firings are counted, and the event disables itself once a limit above 0 is reached.
 */
#include "framework/runtime/timers/TimerEvent.h"

#include <algorithm>

#include "engine/scene/frame/Time.h"

namespace Tavo::Timers {

TimerEvent::TimerEvent(Engine::Action action, float delay, float interval, int count, bool timeScale)
    : _action(std::move(action)),
      _delay(std::max(delay, 0.0f)),
      _interval(std::max(interval, 0.0f)),
      _limit(std::max(count, 0)),
      _timeScale(timeScale) {}

void TimerEvent::Update() {
    _time += _timeScale ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    try {
        if (_delay > 0) {
            if (_time >= _delay) {
                _delay = -1;
                if (_limit == 1) {
                    DoAction();
                    Stop();
                } else {
                    // With a delay of 1, an interval of 5 and a limit of 3, the firings come at
                    // about 1, 6 and 11 seconds.
                    _time = _interval;  // The first firing follows in the next pass.
                }
            }
        } else if (_time >= _interval) {
            _time = 0;
            DoAction();
        }
    } catch (...) {
        StopIfSpent();
        throw;
    }
    StopIfSpent();
}

void TimerEvent::Start() {
    _time = 0;
    _count = 0;
    _enable = true;
}

void TimerEvent::DoAction() {
    // Counted before the call, so an action that throws still uses up a firing and StopIfSpent can
    // end the event.
    ++_count;
    if (_action && !_action.IsExpired()) _action();
}

void TimerEvent::StopIfSpent() {
    if (_limit > 0 && _count >= _limit) Stop();
}

}  // namespace Tavo::Timers
