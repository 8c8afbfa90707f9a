#pragma once

#include <functional>
#include <future>

#include "framework/tween/core/waits/TweenYieldInstruction.h"

/// The waits for code on other threads. Each polls once a millisecond from a thread of its own, so they suit a
/// handful at a time. Unlike the routines' waits, they limit none of their arguments.
namespace Tavo::Velora::inline TaskExtension {

/// Ready once the test answers false. It fails with the test's error, or when the program ends first.
std::future<void> WaitTask(std::function<bool()> keepWaiting);

std::future<void> AsyncWaitForPlaying(AwaitedAnimation animation);
std::future<void> AsyncWaitForStart(AwaitedAnimation animation);
std::future<void> AsyncWaitForComplete(AwaitedAnimation animation);
std::future<void> AsyncWaitForDuration(AwaitedAnimation animation, float duration);
std::future<void> AsyncWaitForNormalizedDuration(AwaitedAnimation animation, float normalizedDuration);
std::future<void> AsyncWaitForElapsedLoops(AwaitedAnimation animation, int loop);

}  // namespace Tavo::Velora::inline TaskExtension
