#include "framework/runtime/async/AsyncTask.h"

#include "framework/runtime/singleton/HiddenHost.h"

namespace Tavo::Async {

void SingleTask::Execute() {
    if (!std::exchange(_executing, true) && Action) Action();
}

Ref<AsyncTaskManager> AsyncTaskManager::Ins() { return Singleton::CachedHost(Instance); }

AsyncTaskBase::AsyncTaskBase(Action onFinish) { OnFinish() = std::move(onFinish); }

void AsyncTaskBase::Execute() {
    if (!std::exchange(_state->IsExecute, true)) AsyncTaskManager::Ins()->StartRoutine(RunRoutine(_state));
}

void AsyncTaskBase::Clear() {
    Tasks().Clear();
    _state->IsExecute = _state->IsFinish = false;
}

Routine AsyncTaskBase::RunRoutine(Shared<State> state) {
    while (!state->Tasks.IsEmpty() && state->Tasks.Front()) {
        const Shared<SingleTask> step = state->Tasks.Front();
        step->Execute();
        while (!step->Check()) co_await NextFrame{};
        state->Tasks.Remove(step);
    }
    if (state->OnFinish) state->OnFinish();
    state->IsFinish = true;
    state->IsExecute = false;
}

}  // namespace Tavo::Async
