#pragma once

#include "engine/base/containers/Set.h"
#include "framework/runtime/events/EventAttributes.h"

namespace Tavo::Events {

class EventDispatcher;

/// Puts the methods that an object's class describes with event attributes on the bus, and takes them off again.
/// Inherited methods count, unless the class describes its own in their place.
class EventListener {
public:
    /// `type` stands in for the object's class while its constructor still runs.
    explicit EventListener(Ref<Object> listener, const Type* type = nullptr) : _listener(listener), _type(type) {}

    Ref<Object> Listener() const { return _listener; }

    /// Scans a class, unless that has been done.
    static void Register(const Type& type);

    /// A second call registers everything a second time.
    void Register();
    /// Also removes the object's other handlers from the dispatchers that Register touched.
    void DeRegister();
    void UpdateRegister();

private:
    void AddListenerWithAttribute(const EventAttributeBase& attribute, const MethodInfo& method);

    Ref<Object> _listener;
    const Type* _type;
    Set<EventDispatcher*> _registeredDispatchers;
};

}  // namespace Tavo::Events
