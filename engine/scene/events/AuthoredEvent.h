#pragma once

#include <array>
#include <string>

#include "engine/base/object/Multicast.h"
#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

/// A call that a scene or a template attaches to an event.
struct StoredListener {
    Ref<Object> Target;
    /// A described method of the target, or a property or field to set.
    std::string Method;
    /// Converted to the parameter's type. Without one, the method gets as many of the event's arguments as it takes.
    Value Argument = {};

    /// Does nothing once the target is gone.
    void Invoke(Arguments eventArguments) const;

    static void Describe(TypeBuilder<StoredListener>& type);
};

/// An event that assets can listen to as well as code. The stored listeners run first. An error in a listener ends
/// the invocation and reaches the caller.
template <class... TArgs>
class AuthoredEvent {
public:
    using Listener = Delegate<void(TArgs...)>;

    List<StoredListener> Listeners;

    void AddListener(Listener listener) { _added += std::move(listener); }
    void RemoveListener(const Listener& listener) { _added -= listener; }
    /// Removes those that code added; the stored ones stay.
    void RemoveAllListeners() { _added.Clear(); }
    bool HasListeners() const { return !Listeners.IsEmpty() || _added; }

    void Invoke(TArgs... args) const {
        // Copies, because a listener may change or destroy the event.
        const auto added = _added;
        if (!Listeners.IsEmpty()) {
            const std::array<Value, sizeof...(TArgs)> boxed{Box(args)...};
            for (const StoredListener& listener : List(Listeners)) listener.Invoke(boxed);
        }
        added(args...);
    }

    static void Describe(TypeBuilder<AuthoredEvent>& type) { type.Field("Listeners", &AuthoredEvent::Listeners); }

private:
    template <class T>
    static Value Box(const T& argument) {
        if constexpr (std::is_base_of_v<Object, T>)
            return &argument;
        else
            return argument;
    }

    Multicast<void(TArgs...)> _added;
};

}  // namespace Tavo::inline Engine
