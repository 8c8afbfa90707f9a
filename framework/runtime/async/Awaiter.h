#pragma once

#include "framework/runtime/async/AsyncFunction.h"

namespace Tavo::Async {

class IAwaiter {
public:
    virtual ~IAwaiter() = default;
    virtual void Complete() = 0;
    virtual void GetResult() const = 0;
};

template <class T>
class IAwaiterOf {
public:
    virtual ~IAwaiterOf() = default;
    virtual void Complete(T result) = 0;
    virtual T GetResult() const = 0;
};

/// What the two awaiters share: the completed flag, and the one continuation. Nothing here is locked.
template <class TSelf>
class AwaiterBase {
public:
    AwaiterBase() = default;
    AwaiterBase(const AwaiterBase&) = delete;
    AwaiterBase& operator=(const AwaiterBase&) = delete;
    virtual ~AwaiterBase() = default;

    virtual bool IsCompleted() const { return _isCompleted; }
    /// The stored continuation, until it has run.
    const Engine::Action& Action() const { return _action; }
    /// Replaces any stored continuation.
    virtual void OnCompleted(Engine::Action continuation) { _action = std::move(continuation); }
    void UnsafeOnCompleted(Engine::Action continuation) { _action = std::move(continuation); }
    virtual TSelf& GetAwaiter() { return static_cast<TSelf&>(*this); }

    /// What `co_await` works on, inside an AsyncFunction.
    struct Suspension {
        TSelf& Awaited;

        bool await_ready() const { return Awaited.IsCompleted(); }
        void await_suspend(AsyncFunction::Handle function) const {
            Awaited.OnCompleted(AsyncFunction::ContinuationOf(function));
        }
        auto await_resume() const { return Awaited.GetResult(); }
    };
    Suspension operator co_await() { return {GetAwaiter()}; }

protected:
    /// Runs the continuation inside the call, on this thread, and never again.
    void Finish() {
        _isCompleted = true;
        if (const Engine::Action continuation = std::exchange(_action, nullptr)) continuation();
    }

private:
    bool _isCompleted = false;
    Engine::Action _action;
};

/// Something that an AsyncFunction can await until other code completes it by hand.
class Awaiter : public AwaiterBase<Awaiter>, public IAwaiter {
public:
    void Complete() override { Finish(); }
    void GetResult() const override {}
};

/// The same with a result, which is the default value until then.
template <class T>
class AwaiterOf : public AwaiterBase<AwaiterOf<T>>, public IAwaiterOf<T> {
public:
    const T& Result() const { return _result; }
    T GetResult() const override { return _result; }

    void Complete(T result) override {
        _result = std::move(result);
        this->Finish();
    }

private:
    T _result{};
};

}  // namespace Tavo::Async
