/*
 * Turns a condition on an animation into a future that other threads can wait on. Each public wait
 * supplies a test, WaitWhile ties it to a shared hold on the animation, and WaitTask polls it in a
 * background task until it answers false.
 */
#include "framework/tween/core/waits/TaskExtension.h"

#include <atomic>
#include <thread>

#include "engine/scene/frame/Tasks.h"

namespace Tavo::Velora::inline TaskExtension {
namespace {

/// Reads one word that the main thread writes.
template <class T>
T Peek(T& field) {
    // Relaxed order ties this read to no other, so two peeks in one test may show the fields at
    // different moments.
    return std::atomic_ref(field).load(std::memory_order_relaxed);
}

std::future<void> WaitWhile(AwaitedAnimation awaited, std::function<bool(TweenAnimation&)> keepWaiting) {
    // The captured pointer keeps the animation alive for as long as the wait polls it.
    return WaitTask([animation = awaited.Share(), keepWaiting] { return keepWaiting(*animation); });
}

}  // namespace

std::future<void> WaitTask(std::function<bool()> keepWaiting) {
    // A packaged task passes whatever the test throws on to the future. It cannot be copied, so
    // the lambda given to Tasks::Run holds it through a shared pointer.
    const auto task = std::make_shared<std::packaged_task<void()>>([keepWaiting = std::move(keepWaiting)] {
        while (keepWaiting()) {
            // The test comes first, so a wait that is already over still succeeds while the
            // program stops.
            if (Tasks::IsStopping()) throw InvalidOperationError("The program ended before the wait did.");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    auto done = task->get_future();
    Tasks::Run([task] { (*task)(); });
    return done;
}

std::future<void> AsyncWaitForPlaying(AwaitedAnimation animation) {
    return WaitWhile(animation, [](TweenAnimation& it) { return Peek(it.State) != PlayState::Playing; });
}

std::future<void> AsyncWaitForStart(AwaitedAnimation animation) {
    return WaitWhile(animation,
                     [](TweenAnimation& it) { return Peek(it.State) != PlayState::Playing || Peek(it.IsDelaying); });
}

std::future<void> AsyncWaitForComplete(AwaitedAnimation animation) {
    // The state is only sampled, so a completed state that is left again between two polls goes
    // unnoticed.
    return WaitWhile(animation, [](TweenAnimation& it) { return Peek(it.State) != PlayState::Completed; });
}

std::future<void> AsyncWaitForDuration(AwaitedAnimation animation, float duration) {
    return WaitWhile(animation, [=](TweenAnimation& it) { return Peek(it.PlayTimer) < duration; });
}

std::future<void> AsyncWaitForNormalizedDuration(AwaitedAnimation animation, float normalizedDuration) {
    return WaitWhile(animation,
                     [=](TweenAnimation& it) { return Peek(it.RuntimeNormalizedProgress) < normalizedDuration; });
}

std::future<void> AsyncWaitForElapsedLoops(AwaitedAnimation animation, int loop) {
    return WaitWhile(animation, [=](TweenAnimation& it) { return Peek(it.LoopCounter) < loop; });
}

}  // namespace Tavo::Velora::inline TaskExtension
