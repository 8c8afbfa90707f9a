#pragma once

// The pieces that most tweeners are put together from.
//
// An access says how a quantity is read and written. It has a `ValueType`, a static `Get(tweener)` and
// `Set(tweener, value)`, and a `Layer`: the tweener base that holds what it needs besides the target.

#include <functional>

#include "framework/tween/catalogue/kinds/ValueKinds.h"

namespace Tavo::Velora {

/// A getter and its setter, or a field.
template <class TTarget, auto Getter, auto Setter = nullptr>
struct MemberAccess {
    using ValueType = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), TTarget&>>;
    template <class TValue>
    using Layer = TweenerOf<TTarget, TValue>;

    static ValueType Get(auto& tweener) { return std::invoke(Getter, *tweener.Target); }
    static void Set(auto& tweener, const ValueType& value) {
        if constexpr (std::is_null_pointer_v<decltype(Setter)>)
            *tweener.Target.*Getter = value;
        else
            std::invoke(Setter, *tweener.Target, value);
    }
};

/// One field of another access's value. The rest is read again at each write, so other changes to it survive.
template <class TWhole, auto Part>
struct PartAccess : TWhole {
    using ValueType = std::remove_cvref_t<std::invoke_result_t<decltype(Part), typename TWhole::ValueType>>;

    static ValueType Get(auto& tweener) { return TWhole::Get(tweener).*Part; }
    static void Set(auto& tweener, const ValueType& value) {
        auto whole = TWhole::Get(tweener);
        whole.*Part = value;
        TWhole::Set(tweener, whole);
    }
};

template <class TColor>
using AlphaAccess = PartAccess<TColor, &Engine::Color::A>;

template <class TAccess>
struct NegatedAccess : TAccess {
    static auto Get(auto& tweener) { return -TAccess::Get(tweener); }
    static void Set(auto& tweener, const auto& value) { TAccess::Set(tweener, -value); }
};

/// Two vectors of two as one of four, written in that order.
template <class TFirst, class TSecond>
struct PairAccess : TFirst {
    using ValueType = Engine::Vector4;

    static ValueType Get(auto& tweener) {
        const Vector2 first = TFirst::Get(tweener);
        const Vector2 second = TSecond::Get(tweener);
        return {first.X, first.Y, second.X, second.Y};
    }
    static void Set(auto& tweener, const ValueType& value) {
        TFirst::Set(tweener, Vector2(value.X, value.Y));
        TSecond::Set(tweener, Vector2(value.Z, value.W));
    }
};

/// One of two, by the tweener's `Space`.
template <class TWorld, class TLocal>
struct SpaceAccess {
    using ValueType = typename TWorld::ValueType;
    template <class TValue>
    struct Layer : TWorld::template Layer<TValue> {
        bool SupportSpace() const override { return true; }
    };

    static ValueType Get(auto& tweener) {
        return tweener.Space == SpaceMode::Local ? TLocal::Get(tweener) : TWorld::Get(tweener);
    }
    static void Set(auto& tweener, const ValueType& value) {
        tweener.Space == SpaceMode::Local ? TLocal::Set(tweener, value) : TWorld::Set(tweener, value);
    }
};

/// A tweener of one of its target's named parameters. The name survives `Reset`.
template <class TTarget, class TValue>
struct NamedTweener : TweenerOf<TTarget, TValue> {
    std::string Property;

    NamedTweener& SetPropertyName(std::string_view name) {
        Property = name;
        return *this;
    }

    static void Describe(TypeBuilder<NamedTweener>& type) {
        type.template Base<TweenerOf<TTarget, TValue>>().Field("Property", &NamedTweener::Property);
    }
};

/// A getter and a setter that take the parameter's name first.
template <class TTarget, auto Getter, auto Setter>
struct NamedAccess {
    using ValueType = std::invoke_result_t<decltype(Getter), TTarget&, std::string&>;
    template <class TValue>
    using Layer = NamedTweener<TTarget, TValue>;

    static ValueType Get(auto& tweener) { return std::invoke(Getter, *tweener.Target, tweener.Property); }
    static void Set(auto& tweener, const ValueType& value) {
        std::invoke(Setter, *tweener.Target, tweener.Property, value);
    }
};

template <class TAccess>
struct AccessTweener : TAccess::template Layer<typename TAccess::ValueType> {
    typename TAccess::ValueType Value() override { return TAccess::Get(*this); }
    void SetValue(const typename TAccess::ValueType& value) override { TAccess::Set(*this, value); }
};

template <class TTarget, auto Getter, auto Setter = nullptr>
using BoundTweener = AccessTweener<MemberAccess<TTarget, Getter, Setter>>;

/// For a quantity that cannot be read back: `Value` is what was last written, which `Reset` leaves.
template <class TTarget, class TValue>
struct StoringTweener : TweenerOf<TTarget, TValue> {
    TValue Value() override { return _value; }
    void SetValue(const TValue& value) override { _value = value; }

private:
    TValue _value = ZeroValue<TValue>();
};

// Each of these adds one trait to a tweener.

/// Has editing tools keep the ends between 0 and 1.
template <class TBase>
struct UnitRange : TBase {
    bool RequireClampMin() const override { return true; }
    bool RequireClampMax() const override { return true; }
};

/// For a position: `Duration` may be a speed, over the distance between the stored ends.
template <class TBase>
struct Travelling : TBase {
    bool SupportSpeedBased() const override { return true; }
    float GetSpeedBasedDuration() override {
        if constexpr (std::is_same_v<typename TBase::ValueType, float>)
            return std::abs(this->To.Value - this->From.Value) / this->Duration;
        else
            return (this->To.Value - this->From.Value).Magnitude() / this->Duration;
    }
};

/// Lets the user choose whether the value is degrees that go the short way round.
template <class TBase>
struct OptionalAngle : TBase {
    bool ClampAngle = false;

    OptionalAngle& SetClampAngle(bool clampAngle) {
        ClampAngle = clampAngle;
        return *this;
    }
    bool SampleAngle() const override { return ClampAngle; }
    void Reset() override {
        TBase::Reset();
        ClampAngle = false;
    }

    static void Describe(TypeBuilder<OptionalAngle>& type) {
        type.template Base<TBase>().Field("ClampAngle", &OptionalAngle::ClampAngle);
    }
};

}  // namespace Tavo::Velora
