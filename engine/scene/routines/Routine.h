#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/routines/Waits.h"

namespace Tavo::inline Engine {

class RoutineRun;

/// Names a started routine, to stop it or to wait for it. It does not keep the routine alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : _run(run), _isSet(true) {}

    /// Whether it ever named a routine; see IsRunning for whether that has ended.
    explicit operator bool() const { return _isSet; }
    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
    bool _isSet = false;
};

/// A function that runs over several frames. Calling it only makes it; `Script::StartRoutine` runs it.
///
///     Routine Blink(float seconds) {
///         co_await WaitForSeconds(seconds);
///         co_await Fade();  // A nested routine starts at once, and this one goes on in the step in which it ends.
///     }
///
/// It takes its arguments by value, since it outlives the call, and a lambda that is a routine captures nothing. An
/// error passes up through nested routines, and the engine logs one that leaves the outermost.
///
/// g++ 12 destroys some temporaries of a `co_await` operand twice (capturing lambdas, aggregates, the arms of `?:`).
/// Give such a thing a name first.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineRun;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Where in the frame a waiting routine is looked at.
enum class RoutineQueue { Frame, PhysicsStep, EndOfFrame };

class Routine::promise_type {
public:
    struct Nested {
        Routine Child;
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<promise_type> parent) const;
        void await_resume() const;
    };

    struct Ending : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> self) const noexcept;
    };

    class HandleWait : public CustomWait {
    public:
        explicit HandleWait(RoutineHandle awaited) : _awaited(std::move(awaited)) {}
        bool KeepWaiting() override { return _awaited.IsRunning(); }

    private:
        RoutineHandle _awaited;
    };

    /// TWait is a reference when the routine awaits a wait that it keeps itself.
    template <class TWait>
    class Tested : public std::suspend_always {
    public:
        explicit Tested(TWait&& wait) : _wait(std::forward<TWait>(wait)) {}
        bool await_ready() { return !_wait.KeepWaiting(); }
        void await_suspend(std::coroutine_handle<promise_type> self) {
            self.promise().Wait(RoutineQueue::Frame, &_wait);
        }

    private:
        TWait _wait;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Ending final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { _error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return Wait(RoutineQueue::Frame); }
    std::suspend_always await_transform(WaitForPhysicsStep) { return Wait(RoutineQueue::PhysicsStep); }
    std::suspend_always await_transform(WaitForEndOfFrame) { return Wait(RoutineQueue::EndOfFrame); }
    /// Goes on without waiting.
    std::suspend_never await_transform(std::suspend_never) { return {}; }
    Nested await_transform(Routine child) { return {std::move(child)}; }
    Tested<HandleWait> await_transform(const RoutineHandle& other) { return Tested<HandleWait>(HandleWait(other)); }
    template <class TWait>
    requires std::derived_from<std::remove_reference_t<TWait>, CustomWait> Tested<TWait> await_transform(TWait&& wait) {
        return Tested<TWait>(std::forward<TWait>(wait));
    }

private:
    friend class RoutineRun;
    std::suspend_always Wait(RoutineQueue queue, CustomWait* test = nullptr);

    RoutineRun* _run = nullptr;
    std::coroutine_handle<promise_type> _parent;
    std::exception_ptr _error;
};

}  // namespace Tavo::inline Engine
