#pragma once

#include "framework/tween/catalogue/kinds/Factories.h"

namespace Tavo::Velora {

/// Animates a bare value, for code alone. It keeps the samples itself unless it has a value setter.
template <class TValue>
using PlainTweener = StoringTweener<Object, TValue>;

namespace Detail {

template <class TResult, class TOwner, class TParameter>
std::remove_cvref_t<TParameter> ParameterOf(TResult (TOwner::*)(TParameter));
template <class TResult, class TOwner, class TParameter>
std::remove_cvref_t<TParameter> ParameterOf(TResult (TOwner::*)(TParameter) const);
template <class TResult, class TParameter>
std::remove_cvref_t<TParameter> ParameterOf(TResult (*)(TParameter));
template <class F>
auto ParameterOf(const F&) -> decltype(ParameterOf(&F::operator()));

}  // namespace Detail

/// A callback whose parameter is exactly a TValue. So the callback decides which `Value` is meant, and
/// `Value(0, 1, duration, [](float) {})` does not tween integers.
template <class TValue>
struct ValueCallback : Delegate<void(TValue)> {
    template <class F>
    requires std::is_same_v<decltype(Detail::ParameterOf(std::declval<F>())), TValue> ValueCallback(F function)
        : Delegate<void(TValue)>(std::move(function)) {}

    /// `{this, &Counter::Show}`, or `{this, [this](float value) { ... }}`.
    template <class F>
    requires std::is_same_v<decltype(Detail::ParameterOf(std::declval<F>())), TValue> ValueCallback(auto owner,
                                                                                                    F function)
        : Delegate<void(TValue)>(owner, std::move(function)) {}
};

/// Plays a plain tweener whose ends are values or getters, and hands each sample to `onValue`.
template <class TTweener, class TEnd>
Ref<TTweener> LaunchValue(const TEnd& from, const TEnd& to, float duration, const typename TTweener::Setter& onValue) {
    return Launch<TTweener>(nullptr, duration, [&](TTweener& tweener) {
        if constexpr (std::is_same_v<TEnd, typename TTweener::Getter>)
            tweener.SetFromGetter(from).SetToGetter(to);
        else
            tweener.SetFrom(from).SetTo(to);
        tweener.SetValueSetter(onValue);
    });
}

}  // namespace Tavo::Velora

/// `Value(from, to, duration, onValue)`, with ends that are values, or getters that are asked at every sample.
#define TAVO_VALUE_FACTORY(TTweener)               \
    TAVO_VALUE_FORM(TTweener, TTweener::ValueType) \
    TAVO_VALUE_FORM(TTweener, TTweener::Getter)
#define TAVO_VALUE_FORM(TTweener, TEnd)                               \
    template <class T = TTweener>                                     \
    Ref<T> Value(const TEnd& from, const TEnd& to, float duration,    \
                 const ValueCallback<TTweener::ValueType>& onValue) { \
        return LaunchValue<T>(from, to, duration, onValue);           \
    }

/// The same, and both again with `clampAngle` before the callback.
#define TAVO_ANGLE_VALUE_FACTORY(TTweener)               \
    TAVO_VALUE_FACTORY(TTweener)                         \
    TAVO_ANGLE_VALUE_FORM(TTweener, TTweener::ValueType) \
    TAVO_ANGLE_VALUE_FORM(TTweener, TTweener::Getter)
#define TAVO_ANGLE_VALUE_FORM(TTweener, TEnd)                                       \
    template <class T = TTweener>                                                   \
    Ref<T> Value(const TEnd& from, const TEnd& to, float duration, bool clampAngle, \
                 const ValueCallback<TTweener::ValueType>& onValue) {               \
        const Ref<T> tweener = LaunchValue<T>(from, to, duration, onValue);         \
        tweener->SetClampAngle(clampAngle);                                         \
        return tweener;                                                             \
    }

/// `Value` for a type that is tweened as another; `narrow` brings a sample back.
#define TAVO_CONVERTED_VALUE_FACTORY(TValue, TTweener, narrow)             \
    TAVO_CONVERTED_VALUE_FORM(TValue, TTweener, narrow, TValue, ValueType) \
    TAVO_CONVERTED_VALUE_FORM(TValue, TTweener, narrow, Delegate<TValue()>, Getter)
#define TAVO_CONVERTED_VALUE_FORM(TValue, TTweener, narrow, TEnd, TTweenedEnd)                             \
    template <class T = TTweener>                                                                          \
    Ref<T> Value(const TEnd& from, const TEnd& to, float duration, const ValueCallback<TValue>& onValue) { \
        return LaunchValue<T, typename T::TTweenedEnd>(                                                    \
            from, to, duration, [onValue](typename T::ValueType sample) { onValue(narrow(sample)); });     \
    }
