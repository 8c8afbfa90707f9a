#pragma once

#include <string_view>

#include "engine/base/object/Delegate.h"
#include "engine/scene/Script.h"

/// Delayed and repeated work, run as a routine of a script: it ends with the script's other routines, or through the
/// handle.
///
/// Whatever needs no waiting happens inside the call. An empty condition counts as holding. With `timeScale`, seconds
/// are game time, and otherwise real time; a wait for seconds sums frame times from the calling frame on, and always
/// lasts at least one frame.
namespace Tavo::Extension::inline ScriptExtension {

using RoutineCondition = Delegate<bool()>;

void SetActive(Ref<Script> script, bool active);
bool IsTemplate(Ref<Script> script);

// Once.

RoutineHandle ExecuteDelay(Ref<Script> script, Action action, float seconds, bool timeScale = true);
RoutineHandle ExecuteWhen(Ref<Script> script, Action action, RoutineCondition condition);
RoutineHandle ExecuteNextFrame(Ref<Script> script, Action action);
RoutineHandle ExecuteAfterFrames(Ref<Script> script, Action action, int frames);
RoutineHandle ExecuteEndOfFrame(Ref<Script> script, Action action);
/// After the next physics step.
RoutineHandle ExecuteWhenPhysicsStep(Ref<Script> script, Action action);

// Once a frame.

RoutineHandle ExecuteUntil(Ref<Script> script, Action action, RoutineCondition condition);
RoutineHandle ExecuteCount(Ref<Script> script, Action action, int count);
RoutineHandle ExecuteCountUntil(Ref<Script> script, Action action, int count, RoutineCondition condition);
/// In the frames in which `executeCondition`, which must be given, holds.
RoutineHandle ExecuteIfUntil(Ref<Script> script, Action action, RoutineCondition executeCondition,
                             RoutineCondition finishCondition);

// At once, and again after each interval.

RoutineHandle ExecuteInterval(Ref<Script> script, Action action, float interval, bool timeScale = true);
RoutineHandle ExecuteIntervalCount(Ref<Script> script, Action action, int count, float interval, bool timeScale = true);
RoutineHandle ExecuteIntervalUntil(Ref<Script> script, Action action, float interval, RoutineCondition condition,
                                   bool timeScale = true);
RoutineHandle ExecuteIntervalUntil(Ref<Script> script, Action action, float interval, int count,
                                   RoutineCondition condition, bool timeScale = true);

/// For `duration` seconds, each time an interval has gone by, but at most once a frame: what is left over carries on.
RoutineHandle ExecuteInterval(Ref<Script> script, Action action, float interval, float duration, bool timeScale = true);

/// Stops the routines that were started by that name, and starts the method again.
RoutineHandle RestartRoutine(Ref<Script> script, std::string_view methodName);

/// Starts a routine so that no frame is lost on entering or leaving those that it nests.
RoutineHandle StartRoutineSync(Ref<Script> script, Routine routine);

}  // namespace Tavo::Extension::inline ScriptExtension
