#include "framework/runtime/async/EngineThread.h"

#include "framework/runtime/async/YieldBuilder.h"
#include "framework/runtime/singleton/HiddenHost.h"

namespace Tavo::Async {

Ref<EngineThread> EngineThread::Ins() { return Singleton::CachedHost(Instance); }

void EngineThread::ExecuteRoutine(Routine routine) {
    ExecuteOnFrame([routine = std::move(routine)]() mutable { Ins()->StartRoutine(std::move(routine)); });
}

void EngineThread::ExecuteDelay(Action action, float delayTime, bool timeScale) {
    ExecuteRoutine(
        RunAfter(timeScale ? AsRoutine(WaitForSeconds(delayTime)) : AsRoutine(WaitForSecondsRealtime(delayTime)),
                 std::move(action)));
}

void EngineThread::ExecuteWhen(Action action, Delegate<bool()> condition) {
    ExecuteRoutine(
        RunAfter(YieldBuilder::WaitUntil([condition] { return !condition || condition(); }), std::move(action)));
}

}  // namespace Tavo::Async
