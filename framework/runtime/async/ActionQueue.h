#pragma once

#include <atomic>
#include <mutex>

#include "engine/base/containers/List.h"
#include "engine/base/object/Delegate.h"

namespace Tavo::Async {

/// Actions that any thread may add and the main thread runs, in order and each at most once.
class ActionQueue {
public:
    /// Waits for a drain on another thread to end.
    void Add(Action action);

    /// Runs what was added before the call, passing over empty actions and those whose target is gone. An error ends
    /// the drain and reaches the caller; the rest then run first in the next one. Takes no lock when there is no work.
    void Drain();

private:
    std::recursive_mutex _lock;
    std::atomic<bool> _noUpdate = true;
    List<Action> _queue;
    List<Action> _runQueue;  ///< Those that have run are left empty.
};

}  // namespace Tavo::Async
