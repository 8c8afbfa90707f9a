/*
 * Owns the map from event type to dispatcher, and sets up the logging of handler errors.
 */
#include "framework/runtime/events/EventManager.h"

#include "engine/base/Logger.h"
#include "framework/runtime/events/SirrelCallback.h"
#include "framework/runtime/singleton/HiddenHost.h"

namespace Tavo::Events {

Ref<EventManager> EventManager::Ins() { return Singleton::CachedHost(Instance); }

void EventManager::Init() {
    Ins();
    // Joins the listener that OnError starts with, so an error is both printed and logged.
    SirrelCallback::OnError += [](const EventHandler&, const Value& event, Arguments, const std::exception& error) {
        Logger::Exception(error, "A handler of " + event.ToString());
    };
}

EventDispatcher& EventManager::GetDispatcher(const Type& type) {
    static Dictionary<const Type*, Shared<EventDispatcher>> DispatcherDic;
    const std::lock_guard guard(BusLock);
    Shared<EventDispatcher>& dispatcher = DispatcherDic.FindOrAdd(&type);
    // The dispatcher is an object of its own outside the map, so the returned reference survives
    // any growth of the dictionary.
    if (!dispatcher) dispatcher = MakeShared<EventDispatcher>(type);
    return *dispatcher;
}

}  // namespace Tavo::Events
