#pragma once

#include "engine/base/object/Multicast.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/events/AuthoredEvent.h"

namespace Tavo::DragDrop {

/// A notification that code and authored listeners can both take: `Action` runs first, then `Event`.
template <class... TArgs>
struct CallbackOf {
    Multicast<void(TArgs...)> Action;
    AuthoredEvent<TArgs...> Event;

    void Add(typename Multicast<void(TArgs...)>::Listener action) { Action += std::move(action); }
    void Add(StoredListener listener) { Event.Listeners.Add(std::move(listener)); }
    /// Stored listeners go too, so that nothing is called afterwards.
    void Clear() {
        Action.Clear();
        Event.RemoveAllListeners();
        Event.Listeners.Clear();
    }
    void Invoke(TArgs... args) const {
        Action(args...);
        Event.Invoke(args...);
    }

    static void Describe(TypeBuilder<CallbackOf>& type) { type.Field("Event", &CallbackOf::Event); }
};

using Callback = CallbackOf<>;

class DragItemBase;
class DropSlotBase;
struct CallbackDragItem : CallbackOf<Ref<DragItemBase>> {
    static void Describe(TypeBuilder<CallbackDragItem>& type);
};
struct CallbackDropSlot : CallbackOf<Ref<DropSlotBase>> {
    static void Describe(TypeBuilder<CallbackDropSlot>& type);
};

}  // namespace Tavo::DragDrop
