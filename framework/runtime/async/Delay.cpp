#include "framework/runtime/async/Delay.h"

#include "framework/runtime/async/YieldBuilder.h"

namespace Tavo::Async {

RoutineHandle Delay::Invoke(Action action, float delaySeconds, bool timeScale, Ref<Script> host) {
    if (!host) host = Ins();
    return host->StartRoutine(RunAfter(YieldBuilder::WaitForSeconds(delaySeconds, timeScale), std::move(action)));
}

RoutineHandle ScriptExtension::ExecuteDelayUserTime(Ref<Script> script, Action action, float seconds,
                                                    Delegate<float()> deltaTimeGetter) {
    return script->StartRoutine(
        RunAfter(YieldBuilder::WaitForSecondsUserTime(seconds, std::move(deltaTimeGetter)), std::move(action)));
}

}  // namespace Tavo::Async
