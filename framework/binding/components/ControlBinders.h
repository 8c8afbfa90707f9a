#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/scene/events/AuthoredEvent.h"
#include "framework/binding/core/DataBinderOf.h"

namespace Tavo::DataBinding {

namespace Detail {

/// What a control's setter is given for a binder's value: missing text is empty text there.
template <class T>
decltype(auto) ForControl(T&& value) {
    if constexpr (requires { value.value_or(typename std::remove_cvref_t<T>::value_type{}); })
        return value.value_or(typename std::remove_cvref_t<T>::value_type{});
    else
        return std::forward<T>(value);
}

template <class TEvent>
struct EventArgument;
template <class TArgument>
struct EventArgument<AuthoredEvent<TArgument>> {
    using Type = TArgument;
};

}  // namespace Detail

/// A run-time binder of one member of an interface control, read through `Read` and written through `Write`. Once
/// the control is gone, it reads the default and ignores writes.
template <class TControl, class TValue, auto Read, auto Write, class TBase = DataBinderOf<TControl, TValue>>
class ControlBinderOf : public TBase {
public:
    TValue Value() override {
        TControl* control = this->Target.Get();
        return control ? TValue(std::invoke(Read, *control)) : TValue{};
    }
    void SetValue(TValue value) override {
        if (TControl* control = this->Target.Get()) std::invoke(Write, *control, Detail::ForControl(std::move(value)));
    }
};

/// One that the binding updater polls, for a control that raises no event when this member changes.
template <class TControl, class TValue, auto Read, auto Write, class TBase = DataBinderOf<TControl, TValue>>
class PolledControlBinder : public ControlBinderOf<TControl, TValue, Read, Write, TBase> {
public:
    static constexpr bool IsPolled = true;
    bool NeedUpdate() const override { return true; }
};

/// One that follows the control's change event `Event` while it is bound. The control's own setter raises that event,
/// so a value written here comes straight back, and is found unchanged.
template <class TControl, class TValue, auto Read, auto Write, auto Event>
class EventControlBinder : public ControlBinderOf<TControl, TValue, Read, Write> {
public:
    static constexpr bool IsPolled = false;

    void AddListener() override {
        if (TControl* control = this->Target.Get()) std::invoke(Event, *control).AddListener(Listener());
    }
    void RemoveListener() override {
        if (TControl* control = this->Target.Get()) std::invoke(Event, *control).RemoveListener(Listener());
    }

private:
    using EventType = std::remove_cvref_t<std::invoke_result_t<decltype(Event), TControl&>>;
    using Argument = typename Detail::EventArgument<EventType>::Type;

    typename EventType::Listener Listener() { return {this, &EventControlBinder::OnControlChanged}; }
    void OnControlChanged(Argument value) { this->OnValueChangedCallback(TValue(std::move(value))); }
};

}  // namespace Tavo::DataBinding
