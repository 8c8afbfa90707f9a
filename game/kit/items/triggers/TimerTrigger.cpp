/*
 * Counts frame time to fire at intervals, end the run and then end the cooldown. `Timer` serves
 * both the run and the cooldown, starting from 0 for each.
 */
#include "game/kit/items/triggers/TimerTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void TimerTrigger::Init(Engine::Action action, float interval, float duration, float cooldown) {
    Callback->Action = std::move(action);
    Interval = interval;
    Duration = duration;
    Cooldown = cooldown;
}

bool TimerTrigger::Start() {
    if (!CanTrigger()) return false;
    Timer = 0;
    IsCooldown = false;
    IsRunning = true;
    IntervalTimer = 0;
    return true;
}

void TimerTrigger::Stop() {
    // This zeroes `Timer`, so the cooldown is counted from the stop. Even a `Cooldown` of 0 lasts
    // until the next `Frame`.
    CustomTrigger::Stop();
    IsCooldown = true;
}

void TimerTrigger::Frame(float deltaTime) {
    Timer += deltaTime;
    if (IsRunning) {
        IntervalTimer += deltaTime;
        // Fires at most once a frame: with an interval of 1 and frames of 0.4, it fires at 1.2 and
        // then at 2.4.
        if (IntervalTimer >= Interval) {
            Trigger();
            IntervalTimer = 0;
        }
        // Tested after the firing, so one due in the last frame still goes out.
        if (Duration > 0 && Timer >= Duration) Stop();
    } else if (IsCooldown && Timer >= Cooldown) {
        IsCooldown = false;
    }
}

void TimerTrigger::Describe(TypeBuilder<TimerTrigger>& type) {
    type.Base<CustomTrigger>()
        .Field("Interval", &TimerTrigger::Interval)
        .Field("Duration", &TimerTrigger::Duration)
        .Field("Cooldown", &TimerTrigger::Cooldown);
}

}  // namespace Tavo::Game
