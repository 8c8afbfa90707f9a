/*
 * Waits by polling: a task posts itself again until the real-time clock reaches the end, and then
 * resumes the coroutine.
 */
#include "framework/extension/flow/AwaiterExtension.h"

#include "engine/platform/system/RealTime.h"
#include "engine/scene/frame/Tasks.h"

namespace Tavo::Extension {
namespace {

void ResumeAt(double end, std::weak_ptr<std::coroutine_handle<>> waiting) {
    Tasks::Post([end, waiting = std::move(waiting)] {
        const auto coroutine = waiting.lock();
        // The awaiter owns the handle, so once it is destroyed the polling stops instead of
        // resuming a dead coroutine.
        if (!coroutine) return;
        if (RealTime::Seconds() < end)
            ResumeAt(end, waiting);
        else
            coroutine->resume();
    });
}

}  // namespace

DelayAwaiter::DelayAwaiter(TimeSpan span) : _end(RealTime::Seconds() + span.TotalSeconds()) {}

bool DelayAwaiter::KeepWaiting() { return RealTime::Seconds() < _end; }

void DelayAwaiter::await_suspend(std::coroutine_handle<> coroutine) {
    _waiting = std::make_shared<std::coroutine_handle<>>(coroutine);
    ResumeAt(_end, _waiting);
}

}  // namespace Tavo::Extension
