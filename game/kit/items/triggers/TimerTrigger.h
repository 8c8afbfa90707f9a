#pragma once

#include "game/kit/items/triggers/CustomTrigger.h"

namespace Tavo::Game {

/// Fires every `Interval` seconds while it runs, stops by itself after `Duration`, and then cools down before it can
/// start again.
class TimerTrigger : public CustomTrigger {
public:
    float Interval = 0;
    float Duration = -1;  ///< 0 or less runs until `Stop`.
    float Cooldown = 0;
    bool IsCooldown = false;
    float IntervalTimer = 0;

    TimerTrigger() = default;
    TimerTrigger(Engine::Action action, float interval, float duration = -1, float cooldown = 0) {
        Init(std::move(action), interval, duration, cooldown);
    }
    void Init(Engine::Action action, float interval, float duration = -1, float cooldown = 0);

    /// Neither running nor cooling down.
    bool CanTrigger() const override { return !IsRunning && !IsCooldown; }
    bool Start() override;
    /// Starts the cooldown.
    void Stop() override;
    /// A firing drops what is left over of the interval.
    void Frame(float deltaTime) override;

    static void Describe(TypeBuilder<TimerTrigger>& type);
};

}  // namespace Tavo::Game
