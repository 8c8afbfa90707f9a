#include "framework/runtime/async/ActionQueue.h"

namespace Tavo::Async {

void ActionQueue::Add(Action action) {
    const std::lock_guard guard(_lock);
    _queue.Add(std::move(action));
    _noUpdate = false;
}

void ActionQueue::Drain() {
    if (_noUpdate && _runQueue.IsEmpty()) return;
    const std::lock_guard guard(_lock);
    _runQueue.RemoveAll([](const Action& action) { return !action; });
    for (Action& action : _queue) _runQueue.Add(std::move(action));
    _queue.Clear();
    _noUpdate = true;

    for (int i = 0; i < _runQueue.Count(); ++i) {
        const Action action = std::exchange(_runQueue[i], nullptr);
        if (action && !action.IsExpired()) action();
    }
    _runQueue.Clear();
}

}  // namespace Tavo::Async
