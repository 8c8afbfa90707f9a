/*
 * Keeps one event's handlers in order while dispatches may be walking them. The list changes under
 * BusLock, and the hooks fire after its release, because a hook that came back to the bus would
 * lock a mutex that is not recursive.
 */
#include "framework/runtime/events/EventHandlerGroup.h"

#include "framework/runtime/events/SirrelCallback.h"

namespace Tavo::Events {
namespace {

void SortByPriority(List<Shared<EventHandler>>& handlers) {
    std::ranges::stable_sort(handlers.Span(), std::greater(), [](const auto& handler) { return handler->Priority; });
}

}  // namespace

void EventHandlerGroup::Add(Shared<EventHandler> handler) {
    // Stays true once set: with a handler of -1 present, a later one of 0 must still move ahead of
    // it.
    _needSort |= handler->Priority != 0;
    {
        // One locked step, so that no other thread sees the list out of order.
        const std::lock_guard guard(BusLock);
        _handlers.Add(handler);
        if (_needSort) SortByPriority(_handlers);
    }
    SirrelCallback::OnAdded(*handler);
}

void EventHandlerGroup::Remove(Shared<EventHandler> handler) {
    {
        const std::lock_guard guard(BusLock);
        _handlers.Remove(handler);
    }
    // A running Invoke holds a plain reference to the handler, so dropping the last owner here
    // would destroy it in mid-call.
    if (_walks > 0) _retired.Add(handler);
    SirrelCallback::OnRemoved(*handler);
}

void EventHandlerGroup::Clear() {
    List<Shared<EventHandler>> removed;
    {
        const std::lock_guard guard(BusLock);
        std::swap(removed, _handlers);
    }
    if (_walks > 0) _retired.AddRange(removed);
}

void EventHandlerGroup::SortEvents() {
    const std::lock_guard guard(BusLock);
    SortByPriority(_handlers);
}

}  // namespace Tavo::Events
