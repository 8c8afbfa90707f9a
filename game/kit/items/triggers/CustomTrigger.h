#pragma once

#include "engine/scene/events/AuthoredEvent.h"

namespace Tavo::Game {

class GameEffect;

/// What a trigger fires: code, then the authored listeners, then an effect. Each part may be missing.
class TriggerCallback : public Object {
public:
    Engine::Action Action;
    AuthoredEvent<> Event;
    Ref<GameEffect> Effect;

    void Invoke();

    static void Describe(TypeBuilder<TriggerCallback>& type);
};

/// A plain object that fires its callback when a condition on time or progress is met. It is no component: its owner
/// starts it and steps it with a frame time.
class CustomTrigger : public Object {
public:
    Shared<TriggerCallback> Callback = MakeShared<TriggerCallback>();
    bool IsRunning = false;
    float Timer = 0;  ///< Seconds, counted by the subclass.

    virtual bool CanTrigger() const = 0;
    /// False, and nothing changes, when it cannot trigger.
    virtual bool Start();
    virtual void Stop();
    virtual void Frame([[maybe_unused]] float deltaTime) {}
    virtual void Trigger() { Callback->Invoke(); }

    static void Describe(TypeBuilder<CustomTrigger>& type);
};

}  // namespace Tavo::Game
