#pragma once

#include "framework/runtime/events/EventListener.h"
#include "framework/runtime/events/EventManager.h"

/// The event bus. An event is an enumeration value, a text, a type token, or a message: a struct, or a handle to an
/// object. It reaches the handlers that were registered under the static type that it is passed as.
///
///     Sirrel::Listen(GameEvent::Upgrade, {this, &Train::Refresh});
///     Sirrel::Dispatch(GameEvent::Upgrade, level);
namespace Tavo::Events::Sirrel {

/// See EventHandlerOf for what makes one. To remove a lambda again, keep it in a Delegate.
template <class T>
using Callable = EventHandlerOf<EventTypeOf<T>>;

template <class T>
void Listen(const T& event, const Callable<T>& callable, Value group = {}, int priority = 0, bool interrupt = false) {
    EventManager::GetDispatcher<T>().AddListener(Value(event), callable, std::move(group), priority, interrupt);
}

template <class T>
void Listen(const T& event, Ref<Object> target, const MethodInfo* method, Value group = {}, int priority = 0,
            bool interrupt = false) {
    EventManager::GetDispatcher<T>().AddListener(Value(event), EventHandler(target, method), std::move(group), priority,
                                                 interrupt);
}

template <class T>
void Remove(const T& event, const Callable<T>& callable) {
    EventManager::GetDispatcher<T>().RemoveListener(event, callable);
}

template <class T>
void Remove(const T& event, Ref<Object> target, const MethodInfo* method) {
    EventManager::GetDispatcher<T>().RemoveListener(event, EventHandler(target, method));
}

template <class T>
bool Contains(const T& event) {
    return EventManager::GetDispatcher<T>().ContainsListener(event);
}

template <class T>
const EventDispatcher::Handlers& Get(const T& event) {
    return EventManager::GetDispatcher<T>().GetListeners(Value(event));
}

template <class T>
EventDispatcher::Handlers Get(const T& event, Ref<Object> target) {
    return EventManager::GetDispatcher<T>().GetListeners(event, target);
}

// The same for messages, which are listened to by their exact class: `Listen<Harvest>(callable)`.

template <class T>
void Listen(const Callable<T>& callable, Value group = {}, int priority = 0, bool interrupt = false) {
    EventManager::GetDispatcher<T>().AddListener(callable, std::move(group), priority, interrupt);
}

template <class T>
void Listen(Ref<Object> target, const MethodInfo* method, Value group = {}, int priority = 0, bool interrupt = false) {
    EventManager::GetDispatcher<T>().AddListener(EventHandler(target, method), std::move(group), priority, interrupt);
}

template <class T>
void Remove(const Callable<T>& callable) {
    EventManager::GetDispatcher<T>().RemoveListener(callable);
}

template <class T>
void Remove(Ref<Object> target, const MethodInfo* method) {
    EventManager::GetDispatcher<T>().RemoveListener(EventHandler(target, method));
}

template <class T>
bool Contains() {
    return EventManager::GetDispatcher<T>().ContainsListener();
}

template <class T>
const EventDispatcher::Handlers& Get() {
    return EventManager::GetDispatcher<T>().GetListeners();
}

template <class T>
EventDispatcher::Handlers Get(Ref<Object> target) {
    return EventManager::GetDispatcher<T>().GetListeners(target);
}

/// Calls the event's handlers inside the call, highest priority first. An error in one is reported, and the next runs.
template <class T>
void Dispatch(const T& event, const auto&... args) {
    EventManager::GetDispatcher<T>().Dispatch(event, BoxArguments(args...));
}

/// Only the handlers of one target, or of the targets that a predicate accepts.
template <class T>
void DispatchTo(const T& event, const auto& targetOrPredicate, const auto&... args) {
    EventManager::GetDispatcher<T>().DispatchTo(event, targetOrPredicate, BoxArguments(args...));
}

template <class T>
void DispatchGroup(const T& event, const Value& group, const auto&... args) {
    EventManager::GetDispatcher<T>().DispatchGroup(event, group, BoxArguments(args...));
}

/// From any thread; the handlers run on the main thread, in its next frame.
template <class T>
void DispatchSafe(const T& event, const auto&... args) {
    EventManager::GetDispatcher<T>().DispatchSafe(event, BoxArguments(args...));
}

/// Scans a class for listening methods ahead of its first use.
inline void Register(const Type& type) { EventListener::Register(type); }

}  // namespace Tavo::Events::Sirrel
