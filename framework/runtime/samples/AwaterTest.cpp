/*
 * Four coroutines log a start line and suspend, each on an awaitable of its own, until CompleteAll
 * completes that awaitable and lets them log their end line.
 */
#include "framework/runtime/samples/AwaterTest.h"

#include "engine/base/Logger.h"
#include "framework/extension/scene/ScriptExtension.h"

namespace Tavo::Sample {

void AwaterTest::OnStarted() {
    Test1();
    Test2();
    Test3();
    Test4();
    Extension::ScriptExtension::ExecuteDelay(this, {this, &AwaterTest::CompleteAll}, 5);
}

Async::AsyncFunction AwaterTest::Test1() {
    Logger::Info("Start 1");
    co_await _async1.GetAwaiter();
    Logger::Info("End 1");
}

Async::AsyncFunction AwaterTest::Test2() {
    Logger::Info("Start 2");
    co_await _async2;
    Logger::Info("End 2");
}

Async::AsyncFunction AwaterTest::Test3() {
    Logger::Info("Start 3");
    co_await _async3.GetAwaiter();
    // The value of the await is dropped, and the 3 given to Complete is read back through the
    // awaitable.
    Logger::Info("End 3 - result:" + std::to_string(_async3.Result()));
}

Async::AsyncFunction AwaterTest::Test4() {
    Logger::Info("Start 4");
    // Here the await expression itself yields the result, 4.
    const int result = co_await _async4;
    Logger::Info("End 4 - result:" + std::to_string(result));
}

void AwaterTest::CompleteAll() {
    _async1.Complete();
    _async2.Complete();
    _async3.Complete(3);
    _async4.Complete(4);
}

}  // namespace Tavo::Sample
