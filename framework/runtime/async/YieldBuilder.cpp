#include "framework/runtime/async/YieldBuilder.h"

#include "engine/base/Logger.h"
#include "engine/scene/frame/Tasks.h"
#include "framework/runtime/async/WaitForNavMeshAgentArrive.h"

namespace Tavo::Async::YieldBuilder {
namespace {

template <class TGetter>
Routine SumSteps(float second, TGetter timeStep) {
    float timer = 0;
    do {
        timer += timeStep();
        co_await NextFrame{};
    } while (timer < second);
}

struct TaskOutcome {
    bool IsDone = false;
    std::exception_ptr Error;  ///< Until the waiting routine takes it.

    ~TaskOutcome() {
        if (Error) Logger::Error(ToString(Error));
    }
};

}  // namespace

Routine WaitForSeconds(float second, bool timeScale) {
    return SumSteps(second, timeScale ? Time::DeltaTime : Time::UnscaledDeltaTime);
}

Routine WaitForSecondsRealtime(float second) { return WaitForSeconds(second, false); }

Routine WaitForSecondsUserTime(float second, Delegate<float()> deltaTimeGetter) {
    return SumSteps(second, std::move(deltaTimeGetter));
}

Routine WaitForNextFrame() { return WaitForFrames(1); }

Routine WaitForFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

Routine WaitUntil(Delegate<bool()> predicate) {
    while (!predicate()) co_await NextFrame{};
}

Routine WaitWhile(Delegate<bool()> predicate) {
    while (predicate()) co_await NextFrame{};
}

Routine WaitForButton(std::string buttonName) { return AsRoutine(Async::WaitForButton(std::move(buttonName))); }
Routine WaitForButtonDown(std::string buttonName) { return AsRoutine(Async::WaitForButtonDown(std::move(buttonName))); }
Routine WaitForButtonUp(std::string buttonName) { return AsRoutine(Async::WaitForButtonUp(std::move(buttonName))); }
Routine WaitForKey(std::string_view keyCode) { return AsRoutine(Async::WaitForKey(KeyCodeOf(keyCode))); }
Routine WaitForKeyDown(std::string_view keyCode) { return AsRoutine(Async::WaitForKeyDown(KeyCodeOf(keyCode))); }
Routine WaitForKeyUp(std::string_view keyCode) { return AsRoutine(Async::WaitForKeyUp(KeyCodeOf(keyCode))); }
Routine WaitForMouseButton(int button) { return AsRoutine(Async::WaitForMouseButton(button)); }
Routine WaitForMouseButtonDown(int button) { return AsRoutine(Async::WaitForMouseButtonDown(button)); }
Routine WaitForMouseButtonUp(int button) { return AsRoutine(Async::WaitForMouseButtonUp(button)); }

Routine WaitForNavMeshAgentArrive(Ref<NavMeshAgent> navMeshAgent) {
    return AsRoutine(Async::WaitForNavMeshAgentArrive(navMeshAgent));
}

Routine AsyncTask(Action action) {
    const auto outcome = std::make_shared<TaskOutcome>();
    Tasks::Run(action, [outcome](std::exception_ptr error) {
        outcome->IsDone = true;
        outcome->Error = std::move(error);
    });
    while (!outcome->IsDone) co_await NextFrame{};
    if (outcome->Error) std::rethrow_exception(std::exchange(outcome->Error, nullptr));
    co_await NextFrame{};
}

}  // namespace Tavo::Async::YieldBuilder
