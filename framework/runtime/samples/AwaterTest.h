#pragma once

#include "engine/scene/Script.h"
#include "framework/runtime/async/Awaiter.h"

namespace Tavo::Sample {

/// Awaitable by holding an awaiter.
class TestAsync1 {
public:
    Async::Awaiter& GetAwaiter() { return _awaiter; }
    void Complete() { _awaiter.Complete(); }

private:
    Async::Awaiter _awaiter;
};

/// Awaitable by being one.
class TestAsync2 : public Async::Awaiter {};

/// The same two with a result.
class TestAsync3 {
public:
    Async::AwaiterOf<int>& GetAwaiter() { return _awaiter; }
    void Complete(int result) { _awaiter.Complete(result); }
    int Result() const { return _awaiter.Result(); }

private:
    Async::AwaiterOf<int> _awaiter;
};

class TestAsync4 : public Async::AwaiterOf<int> {};

/// Starts four functions that each await one of those, and completes them five seconds later.
class AwaterTest : public Script {
public:
    void OnStarted() override;

private:
    Async::AsyncFunction Test1();
    Async::AsyncFunction Test2();
    Async::AsyncFunction Test3();
    Async::AsyncFunction Test4();
    void CompleteAll();

    TestAsync1 _async1;
    TestAsync2 _async2;
    TestAsync3 _async3;
    TestAsync4 _async4;
};

}  // namespace Tavo::Sample
