#pragma once

#include <mutex>

#include "framework/runtime/events/EventHandler.h"

namespace Tavo::Events {

/// Guards the bus's maps and every change to a handler list, so that other threads can read them. No handler or hook
/// ever runs under it.
inline std::mutex BusLock;

/// The handlers of one event, in the order in which they are called. It belongs to the main thread.
class EventHandlerGroup {
public:
    EventHandlerGroup(const Engine::Type& type, Value eventType) : _type(type), _eventType(std::move(eventType)) {}

    const Engine::Type& Type() const { return _type; }
    const Value& EventType() const { return _eventType; }
    /// The live list.
    const List<Shared<EventHandler>>& Handlers() const { return _handlers; }
    int Count() const { return _handlers.Count(); }
    /// Whether a handler with a priority has ever joined.
    bool NeedSort() const { return _needSort; }

    void Add(Shared<EventHandler> handler);
    /// Fires OnRemoved also for a handler that was not there.
    void Remove(Shared<EventHandler> handler);
    /// Fires nothing.
    void Clear();
    /// By descending priority; equal ones keep their order.
    void SortEvents();

    /// Calls the handlers that pass the filter, up to the first of them that interrupts. It walks the live list: one
    /// that is added meanwhile is reached, and one that removes itself makes the next one miss this event.
    template <class TFilter>
    void Invoke(const Value& event, Arguments args, TFilter passes) {
        const Walk walk(*this);
        for (int i = 0; i < Count(); ++i) {
            // The index is checked by the loop, and Add takes no null handler.
            const EventHandler& handler = *_handlers.Span()[i].Get();
            if (handler.IsExpired() || !passes(handler)) continue;
            handler.Invoke(event, args);
            if (handler.Interrupt) break;
        }
    }

private:
    /// While there is one, removed handlers are kept alive, which is cheaper than holding each for its call.
    class Walk {
    public:
        explicit Walk(EventHandlerGroup& group) : _group(group) { ++group._walks; }
        Walk(const Walk&) = delete;
        ~Walk() {
            if (--_group._walks == 0 && !_group._retired.IsEmpty()) std::exchange(_group._retired, {});
        }

    private:
        EventHandlerGroup& _group;
    };

    const Engine::Type& _type;
    Value _eventType;
    List<Shared<EventHandler>> _handlers;
    List<Shared<EventHandler>> _retired;
    int _walks = 0;
    bool _needSort = false;
};

}  // namespace Tavo::Events
