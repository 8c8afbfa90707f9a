/*
 * Turns a tween into a stream of event calls instead of writes to a target. Each value that
 * reaches `SetValue` is stored in the base and then passed to the tweener's own event, so the
 * listeners decide what it changes. One template holds all of that behaviour, and the structs
 * below it only pair a value type with an event type.
 */
#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "framework/tween/catalogue/kinds/Targetless.h"
#include "framework/tween/core/util/ValueParts.h"

namespace Tavo::Velora {

// These are structs of their own and not aliases, so `OnValueFloatEvent` and
// `AuthoredEvent<float>` are different types to templates and to `TypeOf`.
struct OnValueBooleanEvent : AuthoredEvent<bool> {};
struct OnValueBoundsEvent : AuthoredEvent<Engine::Bounds> {};
struct OnValueBoundsIntEvent : AuthoredEvent<BoundsInt> {};
struct OnValueColorEvent : AuthoredEvent<Engine::Color> {};
struct OnValueDoubleEvent : AuthoredEvent<double> {};
struct OnValueFloatEvent : AuthoredEvent<float> {};
struct OnValueIntegerEvent : AuthoredEvent<int> {};
struct OnValueLongEvent : AuthoredEvent<std::int64_t> {};
struct OnValueQuaternionEvent : AuthoredEvent<Quaternion> {};
struct OnValueRectEvent : AuthoredEvent<Engine::Rect> {};
struct OnValueRectIntEvent : AuthoredEvent<RectInt> {};
struct OnValueRectOffsetEvent : AuthoredEvent<RectOffset> {};
struct OnValueStringEvent : AuthoredEvent<std::string> {};
struct OnValueVector2Event : AuthoredEvent<Vector2> {};
struct OnValueVector2IntEvent : AuthoredEvent<Vector2Int> {};
struct OnValueVector3Event : AuthoredEvent<Vector3> {};
struct OnValueVector3IntEvent : AuthoredEvent<Vector3Int> {};
struct OnValueVector4Event : AuthoredEvent<Vector4> {};

/// Hands every value, changed or not, to an event that assets can listen to. `Value` is the last one sent.
template <class TValue, class TEvent>
struct EventTweener : Targetless<StoringTweener<Object, TValue>> {
    using Base = StoringTweener<Object, TValue>;

    TEvent Event;  ///< `Reset` drops the listeners that code added.

    // Stores before it invokes, so a listener that asks the tweener for its value already gets the
    // new one. With the order turned round it would see the value before.
    void SetValue(const TValue& value) override {
        Base::SetValue(value);
        Event.Invoke(value);
    }
    // Without the second step, a tweener that is reset and used again would go on calling the
    // listeners of its earlier use.
    void Reset() override {
        Base::Reset();
        Event.RemoveAllListeners();
    }

    // Names `TweenerOf` as the described base and passes over `Targetless` and `StoringTweener`
    // between them, so `Event` is the one field added here.
    static void Describe(TypeBuilder<EventTweener>& type) {
        type.template Base<TweenerOf<Object, TValue>>().Field("Event", &EventTweener::Event);
    }
};

// The value type and the argument of the event must be kept alike in each pair, since `SetValue`
// hands the one straight to the other.
struct TweenEngineEventBoolean : EventTweener<bool, OnValueBooleanEvent> {};
struct TweenEngineEventBounds : EventTweener<Engine::Bounds, OnValueBoundsEvent> {};
struct TweenEngineEventBoundsInt : EventTweener<BoundsInt, OnValueBoundsIntEvent> {};
struct TweenEngineEventColor : EventTweener<Engine::Color, OnValueColorEvent> {};
struct TweenEngineEventFloat : EventTweener<float, OnValueFloatEvent> {};
struct TweenEngineEventInteger : EventTweener<int, OnValueIntegerEvent> {};
struct TweenEngineEventQuaternion : EventTweener<Quaternion, OnValueQuaternionEvent> {};
struct TweenEngineEventRect : EventTweener<Engine::Rect, OnValueRectEvent> {};
struct TweenEngineEventRectInt : EventTweener<RectInt, OnValueRectIntEvent> {};
struct TweenEngineEventString : EventTweener<std::string, OnValueStringEvent> {};
struct TweenEngineEventVector2 : EventTweener<Vector2, OnValueVector2Event> {};
struct TweenEngineEventVector2Int : EventTweener<Vector2Int, OnValueVector2IntEvent> {};
struct TweenEngineEventVector3 : EventTweener<Vector3, OnValueVector3Event> {};
struct TweenEngineEventVector3Int : EventTweener<Vector3Int, OnValueVector3IntEvent> {};
struct TweenEngineEventVector4 : EventTweener<Vector4, OnValueVector4Event> {};

}  // namespace Tavo::Velora
