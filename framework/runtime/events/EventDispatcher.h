#pragma once

#include "engine/base/containers/Dictionary.h"
#include "framework/runtime/events/EventHandlerGroup.h"

namespace Tavo::Events {

/// The handlers of one event type, in a group for each event. Sirrel is the usual way to it.
///
/// A form without an event works on the type's own token, which is where messages of that type go. A null event
/// throws NullReferenceError. All but DispatchSafe belongs to the main thread.
class EventDispatcher {
public:
    using Handlers = List<Shared<EventHandler>>;

    explicit EventDispatcher(const Engine::Type& type) : _type(type) {}

    const Engine::Type& Type() const { return _type; }

    /// Registers a copy of `callable`, however often it is there already.
    Shared<EventHandler> AddListener(const Value& event, const EventHandler& callable, Value group = {},
                                     int priority = 0, bool interrupt = false);
    Shared<EventHandler> AddListener(const EventHandler& callable, Value group = {}, int priority = 0,
                                     bool interrupt = false) {
        return AddListener(Value(_type), callable, std::move(group), priority, interrupt);
    }

    /// Removes every handler of the event that calls the same thing.
    void RemoveListener(const Value& event, const EventHandler& callable);
    void RemoveListener(const EventHandler& callable) { RemoveListener(_type, callable); }
    void RemoveAllListener(Ref<Object> target);
    /// Fires no hook.
    void RemoveAllListener();

    bool ContainsListener(const Value& event) { return GetOrAddHandlerGroup(event).Count() > 0; }
    bool ContainsListener() { return ContainsListener(_type); }

    /// Without a target, the live list.
    const Handlers& GetListeners(const Value& event) { return GetOrAddHandlerGroup(event).Handlers(); }
    const Handlers& GetListeners() { return GetListeners(_type); }
    Handlers GetListeners(const Value& event, Ref<Object> target);
    Handlers GetListeners(const std::convertible_to<Ref<Object>> auto& target) { return GetListeners(_type, target); }

    void Dispatch(const Value& event, Arguments args = {});
    /// A null target reaches the handlers that have none.
    void DispatchTo(const Value& event, Ref<Object> target, Arguments args = {});
    void DispatchTo(const Value& event, std::predicate<Ref<Object>> auto predicate, Arguments args = {}) {
        GetOrAddHandlerGroup(event).Invoke(event, args,
                                           [&](const EventHandler& handler) { return predicate(handler.Target); });
    }
    /// A null group reaches the handlers that have none.
    void DispatchGroup(const Value& event, const Value& group, Arguments args = {});

    /// From any thread: picks the handlers now, and calls each with a copy of the arguments in the main thread's next
    /// frame.
    void DispatchSafe(const Value& event, Arguments args = {});

private:
    EventHandlerGroup& GetOrAddHandlerGroup(const Value& event);
    /// The groups in the order they were made; null past the last.
    EventHandlerGroup* GroupAt(int index);

    const Engine::Type& _type;
    Dictionary<Value, Shared<EventHandlerGroup>> _eventDic;
    List<EventHandlerGroup*> _groups;
};

}  // namespace Tavo::Events
