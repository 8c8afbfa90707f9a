#pragma once

#include "engine/base/object/Delegate.h"
#include "framework/runtime/singleton/ScriptSingleton.h"

namespace Tavo::Async {

/// Runs actions after a while. Its instance also hosts routines that must outlive their caller.
class Delay : public Singleton::ScriptSingletonOf<Delay> {
public:
    /// The wait runs on `host`, and dies with that script's routines; without one, on this class's instance.
    static RoutineHandle Invoke(Action action, float delaySeconds, bool timeScale = true, Ref<Script> host = nullptr);
};

inline namespace ScriptExtension {

/// The delay is measured by summing what the getter gives, once a frame.
RoutineHandle ExecuteDelayUserTime(Ref<Script> script, Action action, float seconds, Delegate<float()> deltaTimeGetter);

}  // namespace ScriptExtension

}  // namespace Tavo::Async
