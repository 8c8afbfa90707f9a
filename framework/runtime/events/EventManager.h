#pragma once

#include "engine/scene/Script.h"
#include "framework/runtime/async/ActionQueue.h"
#include "framework/runtime/events/EventDispatcher.h"

namespace Tavo::Events {

namespace Detail {

template <class T>
auto EventTypeTag() {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::type_identity<std::string>();
    else if constexpr (std::is_same_v<T, Type> || std::is_same_v<T, const Type*>)
        return std::type_identity<const Type*>();
    else if constexpr (IsRef<T> || IsShared<T>)
        return std::type_identity<typename T::Target>();
    else
        return std::type_identity<std::remove_cv_t<std::remove_pointer_t<T>>>();
}

}  // namespace Detail

/// The event type of an event passed as a T: all text is one type, and a handle stands for its target's class.
template <class T>
using EventTypeOf = typename decltype(Detail::EventTypeTag<T>())::type;

/// The arguments of a dispatch, boxed on the stack. Those that are a list already pass through.
template <class... TArgs>
std::array<Value, sizeof...(TArgs)> BoxArguments(const TArgs&... args) {
    return {Value(args)...};
}
inline Arguments BoxArguments(Arguments args) { return args; }

/// The registry of dispatchers, and the hidden host that runs queued dispatches once a frame.
class EventManager : public Script {
public:
    static Ref<EventManager> Ins();
    /// The start-up hook: makes the host, and has handlers' errors written to the log.
    static void Init();

    /// Made on first use, and kept for the run. Any thread may ask.
    static EventDispatcher& GetDispatcher(const Type& type);
    template <class T>
    static EventDispatcher& GetDispatcher() {
        static EventDispatcher& dispatcher = GetDispatcher(TypeOf<EventTypeOf<T>>());
        return dispatcher;
    }

    static void ExecuteOnFrame(Action action) { UpdateQueue.Add(std::move(action)); }

    /// An event that is a Value goes to the dispatcher of what it holds.
    template <class T>
    static void DispatchSafe(const T& event, const auto&... args) {
        const Value boxed(event);
        auto& dispatcher =
            std::is_same_v<T, Value> ? GetDispatcher(EventHandler::GetInternalType(boxed)) : GetDispatcher<T>();
        dispatcher.DispatchSafe(boxed, BoxArguments(args...));
    }

    void OnFrame() override { UpdateQueue.Drain(); }

private:
    static inline Ref<EventManager> Instance;
    static inline Async::ActionQueue UpdateQueue;
};

}  // namespace Tavo::Events
