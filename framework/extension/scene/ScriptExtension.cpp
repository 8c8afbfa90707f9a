/*
 * Turns an action plus a rule for when to run it into a coroutine, and has the script run it. A
 * few private routines do the work: one waits and acts once, one polls a condition, one counts
 * frames, one repeats, and one runs on an interval within a time limit. The public functions
 * choose the routine, the kind of wait and the condition that ends it. Routines take their
 * parameters by value, because the coroutine goes on using them after the starting call has
 * returned.
 */
#include "framework/extension/scene/ScriptExtension.h"

#include <optional>
#include <utility>

namespace Tavo::Extension::inline ScriptExtension {
namespace {

float FrameTime(bool timeScale) { return timeScale ? Time::DeltaTime() : Time::UnscaledDeltaTime(); }

// For an ending condition, empty therefore means that the repetition stops before its first run.
bool Holds(const RoutineCondition& condition) { return !condition || condition(); }

// Stands for "no end". An empty condition could not, since Holds takes it as fulfilled.
bool Never() { return false; }

/// Unlike the engine's wait for seconds, this one counts the frame in which it starts.
class FrameCountedWait : public CustomWait {
public:
    FrameCountedWait(float seconds, bool timeScale) : _seconds(seconds), _timeScale(timeScale) {}

    bool KeepWaiting() override {
        // The exchange marks the start and makes the first call go on to wait even for zero or
        // negative seconds. With 0.25 seconds and frames of 0.1, three calls add up to 0.3 and
        // keep waiting, and the fourth ends the wait.
        if (std::exchange(_hasBegun, true) && _timer >= _seconds) return false;
        _timer += FrameTime(_timeScale);
        return true;
    }

private:
    float _seconds;
    bool _timeScale;
    bool _hasBegun = false;
    float _timer = 0;
};

template <class TWait>
Routine AfterRoutine(Action action, TWait wait) {
    co_await wait;
    action();
}

// Tests before it first suspends, so a condition that already holds runs the action inside the
// starting call.
Routine WhenRoutine(Action action, RoutineCondition condition) {
    while (!Holds(condition)) co_await NextFrame();
    action();
}

Routine AfterFramesRoutine(Action action, int frames) {
    // Zero or a negative number of frames skips the loop, and the action runs at once.
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    action();
}

/// Every run is followed by a fresh copy of the wait.
template <class TWait>
Routine RepeatRoutine(Action action, TWait wait, std::optional<int> count, RoutineCondition until) {
    // The ending condition is tested before each run, the first included, and again after each
    // wait. A count of 2 gives run, wait, run, wait, so the routine ends one wait after its last
    // run; a count of 0 gives no run. The counter is 64 bits wide because without a count the loop
    // may go on indefinitely.
    for (std::int64_t runs = 0; !Holds(until) && (!count || runs < *count); ++runs) {
        action();
        // A FrameCountedWait keeps its progress in itself, so a used one would let the next round
        // through without waiting.
        TWait pause = wait;
        co_await pause;
    }
}

// The first run comes after a full interval and not at the start. With an interval of 0.5, a
// duration of 1 and frames of 0.25, the action runs in the second and fourth frames.
Routine TimedIntervalRoutine(Action action, float interval, float duration, bool timeScale) {
    float executeTimer = 0;
    for (float timer = 0; timer <= duration;) {
        const float delta = FrameTime(timeScale);
        timer += delta;
        executeTimer += delta;
        if (executeTimer >= interval) {
            action();
            // Subtracting instead of clearing keeps the rest: a frame of 0.75 against an interval
            // of 0.5 leaves 0.25 towards the next run.
            executeTimer -= interval;
        }
        co_await NextFrame();
    }
}

}  // namespace

void SetActive(Ref<Script> script, bool active) { script->GetSceneObject()->SetActive(active); }

bool IsTemplate(Ref<Script> script) { return script->GetSceneObject()->IsTemplate(); }

RoutineHandle ExecuteDelay(Ref<Script> script, Action action, float seconds, bool timeScale) {
    return script->StartRoutine(AfterRoutine(std::move(action), FrameCountedWait(seconds, timeScale)));
}

RoutineHandle ExecuteWhen(Ref<Script> script, Action action, RoutineCondition condition) {
    return script->StartRoutine(WhenRoutine(std::move(action), std::move(condition)));
}

RoutineHandle ExecuteNextFrame(Ref<Script> script, Action action) {
    return ExecuteAfterFrames(script, std::move(action), 1);
}

RoutineHandle ExecuteAfterFrames(Ref<Script> script, Action action, int frames) {
    return script->StartRoutine(AfterFramesRoutine(std::move(action), frames));
}

RoutineHandle ExecuteEndOfFrame(Ref<Script> script, Action action) {
    return script->StartRoutine(AfterRoutine(std::move(action), WaitForEndOfFrame()));
}

RoutineHandle ExecuteWhenPhysicsStep(Ref<Script> script, Action action) {
    return script->StartRoutine(AfterRoutine(std::move(action), WaitForPhysicsStep()));
}

RoutineHandle ExecuteUntil(Ref<Script> script, Action action, RoutineCondition condition) {
    return script->StartRoutine(RepeatRoutine(std::move(action), NextFrame(), std::nullopt, std::move(condition)));
}

RoutineHandle ExecuteCount(Ref<Script> script, Action action, int count) {
    return ExecuteCountUntil(script, std::move(action), count, &Never);
}

RoutineHandle ExecuteCountUntil(Ref<Script> script, Action action, int count, RoutineCondition condition) {
    return script->StartRoutine(RepeatRoutine(std::move(action), NextFrame(), count, std::move(condition)));
}

// The finish condition is tested first in each frame; once it holds, executeCondition is no longer
// asked.
RoutineHandle ExecuteIfUntil(Ref<Script> script, Action action, RoutineCondition executeCondition,
                             RoutineCondition finishCondition) {
    auto guarded = [action = std::move(action), executeCondition = std::move(executeCondition)] {
        if (executeCondition()) action();
    };
    return ExecuteUntil(script, std::move(guarded), std::move(finishCondition));
}

RoutineHandle ExecuteInterval(Ref<Script> script, Action action, float interval, bool timeScale) {
    return ExecuteIntervalUntil(script, std::move(action), interval, &Never, timeScale);
}

RoutineHandle ExecuteIntervalCount(Ref<Script> script, Action action, int count, float interval, bool timeScale) {
    return ExecuteIntervalUntil(script, std::move(action), interval, count, &Never, timeScale);
}

RoutineHandle ExecuteIntervalUntil(Ref<Script> script, Action action, float interval, RoutineCondition condition,
                                   bool timeScale) {
    return script->StartRoutine(
        RepeatRoutine(std::move(action), FrameCountedWait(interval, timeScale), std::nullopt, std::move(condition)));
}

RoutineHandle ExecuteIntervalUntil(Ref<Script> script, Action action, float interval, int count,
                                   RoutineCondition condition, bool timeScale) {
    return script->StartRoutine(
        RepeatRoutine(std::move(action), FrameCountedWait(interval, timeScale), count, std::move(condition)));
}

// A float as the fourth argument selects this form, a bool the one without an end.
RoutineHandle ExecuteInterval(Ref<Script> script, Action action, float interval, float duration, bool timeScale) {
    return script->StartRoutine(TimedIntervalRoutine(std::move(action), interval, duration, timeScale));
}

RoutineHandle RestartRoutine(Ref<Script> script, std::string_view methodName) {
    // Stopping comes first, because the new routine goes by the same name and would otherwise be
    // stopped too.
    script->StopRoutine(methodName);
    return script->StartRoutine(methodName);
}

RoutineHandle StartRoutineSync(Ref<Script> script, Routine routine) {
    return script->StartRoutine(std::move(routine));  // The engine already runs every routine that way.
}

}  // namespace Tavo::Extension::inline ScriptExtension
