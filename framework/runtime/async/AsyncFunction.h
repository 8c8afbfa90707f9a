#pragma once

#include <coroutine>

#include "engine/base/object/Delegate.h"

namespace Tavo::Async {

/// The result of a coroutine that starts inside the call and that nobody waits for. An error that leaves it is logged.
/// Unlike a Routine it has no owner: it goes on whenever what it awaits resumes it.
struct AsyncFunction {
    struct promise_type {
        AsyncFunction get_return_object() const { return {}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// An action that resumes the function once. If it is dropped unused, the function is destroyed.
    static Action ContinuationOf(Handle suspended);
};

}  // namespace Tavo::Async
