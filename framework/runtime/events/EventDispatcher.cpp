#include "framework/runtime/events/EventDispatcher.h"

#include "framework/runtime/events/EventManager.h"

namespace Tavo::Events {
namespace {

void RemoveWhere(EventHandlerGroup& group, auto matches) {
    // A hook may shorten the list by more than the one handler.
    for (int i = group.Count() - 1; i >= 0; i = std::min(i, group.Count()) - 1)
        if (matches(*group.Handlers()[i])) group.Remove(group.Handlers()[i]);
}

}  // namespace

Shared<EventHandler> EventDispatcher::AddListener(const Value& event, const EventHandler& callable, Value group,
                                                  int priority, bool interrupt) {
    Shared<EventHandler> handler = callable.Clone();
    handler->Type = &EventHandler::GetInternalType(event);
    handler->EventType = event;
    handler->Group = std::move(group);
    handler->Priority = priority;
    handler->Interrupt = interrupt;
    GetOrAddHandlerGroup(event).Add(handler);
    return handler;
}

void EventDispatcher::RemoveListener(const Value& event, const EventHandler& callable) {
    RemoveWhere(GetOrAddHandlerGroup(event),
                [&](const EventHandler& handler) { return callable.CallsTheSameAs(handler); });
}

void EventDispatcher::RemoveAllListener(Ref<Object> target) {
    for (int i = 0; EventHandlerGroup* group = GroupAt(i); ++i)
        RemoveWhere(*group, [&](const EventHandler& handler) { return handler.Target == target; });
}

void EventDispatcher::RemoveAllListener() {
    for (int i = 0; EventHandlerGroup* group = GroupAt(i); ++i) group->Clear();
}

EventDispatcher::Handlers EventDispatcher::GetListeners(const Value& event, Ref<Object> target) {
    if (target.Identity() == 0) ThrowNullReference();
    Handlers handlers = GetListeners(event);
    handlers.RemoveAll([&](const auto& handler) { return handler->Target != target; });
    return handlers;
}

void EventDispatcher::Dispatch(const Value& event, Arguments args) {
    GetOrAddHandlerGroup(event).Invoke(event, args, [](const EventHandler&) { return true; });
}

void EventDispatcher::DispatchTo(const Value& event, Ref<Object> target, Arguments args) {
    DispatchTo(
        event, [&](const Ref<Object>& own) { return own == target; }, args);
}

void EventDispatcher::DispatchGroup(const Value& event, const Value& group, Arguments args) {
    GetOrAddHandlerGroup(event).Invoke(event, args,
                                       [&](const EventHandler& handler) { return handler.Group == group; });
}

void EventDispatcher::DispatchSafe(const Value& event, Arguments args) {
    const EventHandlerGroup& group = GetOrAddHandlerGroup(event);
    Handlers handlers;
    {
        const std::lock_guard guard(BusLock);
        handlers = group.Handlers();
    }
    for (Shared<EventHandler>& handler : handlers) {
        const bool interrupts = handler->Interrupt;
        EventManager::ExecuteOnFrame(
            [handler = std::move(handler), event, owned = List<Value>(args.begin(), args.end())] {
                if (!handler->IsExpired()) handler->Invoke(event, owned.Span());
            });
        if (interrupts) break;
    }
}

EventHandlerGroup& EventDispatcher::GetOrAddHandlerGroup(const Value& event) {
    const Value key = EventHandler::GetInternalEventType(event);
    const Engine::Type& type = EventHandler::GetInternalType(key);
    const std::lock_guard guard(BusLock);
    Shared<EventHandlerGroup>& group = _eventDic.FindOrAdd(key);
    if (!group) {
        group = MakeShared<EventHandlerGroup>(type, key);
        _groups.Add(group.Get());
    }
    return *group;
}

EventHandlerGroup* EventDispatcher::GroupAt(int index) {
    const std::lock_guard guard(BusLock);
    return _groups.HasIndex(index) ? _groups[index] : nullptr;
}

}  // namespace Tavo::Events
