#pragma once

#include <coroutine>
#include <memory>

#include "engine/base/time/TimeSpan.h"
#include "engine/scene/routines/Waits.h"

namespace Tavo::Extension {

/// A span of real time, counted from its making, that a routine or any other coroutine can `co_await`. The coroutine
/// goes on on the main thread, in the first frame after the span.
class DelayAwaiter : public CustomWait {
public:
    explicit DelayAwaiter(TimeSpan span);

    bool KeepWaiting() override;

    bool await_ready() { return !KeepWaiting(); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const {}

private:
    double _end;
    std::shared_ptr<std::coroutine_handle<>> _waiting;  ///< Goes with a coroutine that is destroyed while it waits.
};

inline namespace AwaiterExtension {

inline DelayAwaiter GetAwaiter(TimeSpan span) { return DelayAwaiter(span); }
inline DelayAwaiter GetAwaiter(double seconds) { return DelayAwaiter(TimeSpan::FromSeconds(seconds)); }

}  // namespace AwaiterExtension
}  // namespace Tavo::Extension
