#pragma once

#include "engine/base/object/Delegate.h"
#include "engine/base/value/Value.h"
#include "framework/runtime/events/SirrelCallback.h"

namespace Tavo::Events {

/// One registered handler: an action without arguments, or a described method of a target. The bus does not keep the
/// target alive, and passes over a handler whose target is gone.
class EventHandler {
public:
    const Engine::Type* Type = nullptr;  ///< GetInternalType of EventType.
    Value EventType;                     ///< The event that it listens to, or the type token of a message class.
    Ref<Object> Target;                  ///< Null for a function, a free lambda or a static method.
    Value Group;
    int Priority = 0;        ///< Higher runs earlier.
    bool Interrupt = false;  ///< The dispatch ends after it.
    Engine::Action Action;
    const MethodInfo* Method = nullptr;

    EventHandler(Engine::Action action) : Target(action.Target()), Action(std::move(action)) {}
    EventHandler(Ref<Object> target, const MethodInfo* method) : Target(target), Method(method) {}
    virtual ~EventHandler() = default;

    std::span<const ParameterInfo> Parameters() const;
    bool IsExpired() const { return Target.Identity() != 0 && !Target; }

    /// True when the handler was called and returned. Its error goes to SirrelCallback::OnError, and OnDispatched
    /// follows either way.
    bool Invoke(const Value& event, Arguments args) const;

    /// Fits the arguments to the method. Its first parameter gets the event if it is named "eventType" or has the
    /// event's type, unless there are as many arguments as parameters. A lone `Arguments` after that gets them all.
    /// Otherwise surplus arguments are dropped, and missing ones are default values.
    static bool InvokeMethod(const EventHandler& handler, const Value& event, Arguments args);

    /// A type token's type, and the run-time type of any other event. Both of these throw for null.
    static const Engine::Type& GetInternalType(const Value& event);
    /// What handlers are grouped by: an enumeration value, a text or a type token itself, and a message's exact type.
    static Value GetInternalEventType(const Value& event);

    virtual Shared<EventHandler> Clone() const { return MakeShared<EventHandler>(*this); }
    /// Whether both call the same callable, or the same method of the same target.
    virtual bool CallsTheSameAs(const EventHandler& other) const;

protected:
    EventHandler() = default;

    /// Calls the callable; false when there is none.
    virtual bool Call(const Value& event, Arguments args) const;

private:
    /// What a call of the method needs that does not change between calls.
    struct MethodCall {
        const MethodInfo* Method = nullptr;
        const Object* Target = nullptr;
        void* Self = nullptr;
        std::size_t Count = 0;  ///< Of parameters.
        std::size_t Lead = 0;   ///< 1 when the first parameter takes the event.
        bool TakesAllArguments = false;
    };

    void PrepareMethodCall() const;
    void CallFitted(const Value& event, Arguments args) const;

    mutable MethodCall _call;
};

// These two are the inside of every dispatch loop.

[[gnu::always_inline]] inline bool EventHandler::InvokeMethod(const EventHandler& handler, const Value& event,
                                                              Arguments args) {
    if (!handler.Method) return false;
    const MethodCall& call = handler._call;
    if (call.Method != handler.Method || call.Target != handler.Target.Get()) handler.PrepareMethodCall();

    const std::size_t count = call.Count;
    if (count == call.Lead)
        call.Method->Call(call.Self, &event);
    else if (!call.TakesAllArguments && (args.size() == count || (args.size() > count && !call.Lead)))
        call.Method->Call(call.Self, args.data());
    else
        handler.CallFitted(event, args);
    return true;
}

[[gnu::always_inline]] inline bool EventHandler::Invoke(const Value& event, Arguments args) const {
    bool wasCalled = false;
    try {
        wasCalled = Method ? InvokeMethod(*this, event, args) : Call(event, args);
    } catch (const std::exception& error) {
        SirrelCallback::OnError(*this, event, args, error);
    }
    if (SirrelCallback::OnDispatched) SirrelCallback::OnDispatched(*this, event, args);
    return wasCalled;
}

/// A handler that may also take the event as a T, the arguments, or both. The form follows from what it is made of:
/// a lambda, a function, a Delegate, `{this, &Train::Stop}`, or `{this, [this] { … }}`.
template <class T>
class EventHandlerOf final : public EventHandler {
public:
    template <class... TMakings>
    static constexpr bool Accepts =
        std::is_invocable_v<TMakings...> || std::is_invocable_v<TMakings..., const T&> ||
        std::is_invocable_v<TMakings..., const T&, Arguments> || std::is_invocable_v<TMakings..., Arguments>;

    Delegate<void(const T&)> ActionT;
    Delegate<void(const T&, Arguments)> ActionTArgs;
    Delegate<void(Arguments)> ActionArgs;

    template <class TCallable>
    requires Accepts<TCallable&> EventHandlerOf(TCallable callable) { Bind<TCallable&>(std::move(callable)); }

    template <class TReceiver, class TCallable>
    EventHandlerOf(const TReceiver& receiver, TCallable callable) {
        if constexpr (std::is_member_function_pointer_v<TCallable>)
            Bind<TCallable, decltype(*receiver)>(receiver, callable);
        else
            Bind<TCallable&>(Ref<Object>(receiver), std::move(callable));
    }

    /// Calls whichever of the three is set. An event that is no T throws InvalidCastError.
    static bool InvokeAction(const EventHandlerOf& handler, const Value& event, Arguments args) {
        if (handler.ActionT)
            handler.ActionT.CallInPlace(Unboxed(event));
        else if (handler.ActionTArgs)
            handler.ActionTArgs.CallInPlace(Unboxed(event), args);
        else if (handler.ActionArgs)
            handler.ActionArgs.CallInPlace(args);
        else
            return false;
        return true;
    }

    Shared<EventHandler> Clone() const override {
        return Action ? EventHandler::Clone() : MakeShared<EventHandlerOf>(*this);
    }

    bool CallsTheSameAs(const EventHandler& other) const override {
        if (Action) return EventHandler::CallsTheSameAs(other);
        const auto* typed = dynamic_cast<const EventHandlerOf*>(&other);
        return typed && ActionT == typed->ActionT && ActionTArgs == typed->ActionTArgs &&
               ActionArgs == typed->ActionArgs;
    }

private:
    bool Call(const Value& event, Arguments args) const override { return InvokeAction(*this, event, args); }

    template <class... TCall>
    void Bind(auto&&... makings) {
        const auto bind = [&]<class TDelegate>(TDelegate& field) {
            field = TDelegate(std::forward<decltype(makings)>(makings)...);
            Target = field.Target();
        };
        if constexpr (std::is_invocable_v<TCall...>)
            bind(Action);
        else if constexpr (std::is_invocable_v<TCall..., const T&>)
            bind(ActionT);
        else if constexpr (std::is_invocable_v<TCall..., const T&, Arguments>)
            bind(ActionTArgs);
        else
            bind(ActionArgs);
    }

    static const T& Unboxed(const Value& event) {
        const T* typed = nullptr;
        if constexpr (std::is_same_v<T, Value>)
            typed = &event;
        else if constexpr (std::is_base_of_v<Object, T>)
            typed = dynamic_cast<const T*>(event.AsObject());
        else
            typed = event.TryGet<T>();
        if (!typed) throw InvalidCastError("The event is not of the type that the handler takes.");
        return *typed;
    }
};

}  // namespace Tavo::Events
