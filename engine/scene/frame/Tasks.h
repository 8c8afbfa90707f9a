#pragma once

#include <exception>
#include <functional>

/// Work on other threads that finishes on the main one.
namespace Tavo::inline Engine::Tasks {

/// Runs `work` on a thread of its own. `done` follows on the main thread, at the start of a frame, and is given the
/// error that ended the work, if any. Without a `done`, an error is logged. Any thread may call this.
void Run(std::function<void()> work, std::function<void(std::exception_ptr error)> done = {});

/// Runs `action` on the main thread at the start of the next frame. Any thread may call this.
void Post(std::function<void()> action);

bool IsMainThread();
/// True once the program is ending: work that polls or loops must then return.
bool IsStopping();

/// Blocks until all work has ended, so that a scripted run does not depend on the scheduler.
void WaitForAll();

// For the frame loop.

void RunPosted();
/// Waits for all work, and drops what it posted.
void Stop();

}  // namespace Tavo::inline Engine::Tasks
