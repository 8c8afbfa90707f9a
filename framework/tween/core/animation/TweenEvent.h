#pragma once

#include "engine/scene/events/AuthoredEvent.h"

namespace Tavo::Velora {

/// One callback of an animation. Authored listeners run before those of code, and an error reaches whoever fired it.
class TweenEvent {
public:
    Multicast<void()> Action;

private:
    static constexpr int NotCounted = -1;

    // Beside `Action`, as every firing reads both.
    int _engineEventPersistentEventCount = NotCounted;

public:
    /// Fires only if it has stored listeners, which are counted at the first firing; code listens through `Action`.
    AuthoredEvent<> Event;

    void SetListener(Engine::Action action) { Action = std::move(action); }
    void AddListener(Engine::Action action) { Action += std::move(action); }
    void RemoveListener(const Engine::Action& action) { Action -= action; }

    void Invoke() {
        if (_engineEventPersistentEventCount != 0) InvokeAuthored();
        if (Action) Action();
    }

    /// Counts the stored listeners again.
    void Refresh() { _engineEventPersistentEventCount = Event.Listeners.Count(); }
    /// Drops all listeners but the stored ones.
    void Reset();
    /// Likewise, but leaves one in `Action` that does nothing.
    void InitEvent();

    static void Describe(TypeBuilder<TweenEvent>& type);

private:
    void InvokeAuthored();
};

struct OnPlayEvent : TweenEvent {};
struct OnStartEvent : TweenEvent {};
struct OnLoopStartEvent : TweenEvent {};
struct OnLoopEndEvent : TweenEvent {};
struct OnUpdateEvent : TweenEvent {};
struct OnDelayEvent : TweenEvent {};
struct OnPauseEvent : TweenEvent {};
struct OnResumeEvent : TweenEvent {};
struct OnStopEvent : TweenEvent {};
struct OnCompleteEvent : TweenEvent {};

}  // namespace Tavo::Velora
