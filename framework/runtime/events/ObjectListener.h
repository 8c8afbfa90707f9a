#pragma once

#include "framework/runtime/events/EventListener.h"
#include "framework/runtime/events/EventManager.h"

namespace Tavo::Events {

/// A plain object whose methods with event attributes listen from its construction to its destruction.
class ObjectListener : public Object {
public:
    Events::EventListener EventListener;
    Value ListenGroup;  ///< A tag for anyone's use; the bus does not read it.

    ObjectListener(const ObjectListener&) = delete;
    ObjectListener& operator=(const ObjectListener&) = delete;
    ~ObjectListener() override { EventListener.DeRegister(); }

    static void DispatchSafe(const auto& event, const auto&... args) { EventManager::DispatchSafe(event, args...); }

protected:
    /// A base cannot see the class that is being constructed, so that hands over `TypeOf` itself.
    explicit ObjectListener(const Type& ownClass) : EventListener(this, &ownClass) { EventListener.Register(); }
    /// Listens on behalf of another object.
    explicit ObjectListener(Ref<Object> listener) : EventListener(listener) { EventListener.Register(); }
};

}  // namespace Tavo::Events
