#pragma once

#include "engine/base/object/Multicast.h"
#include "framework/tween/core/tweener/TweenValue.h"
#include "framework/tween/core/tweener/Tweener.h"

namespace Tavo::Velora {

enum class AxisConstraint { None = 0, X = 2, Y = 4, Z = 8, W = 16, All = 30 };
TAVO_ENUM(AxisConstraint, None, X, Y, Z, W, All)

constexpr AxisConstraint operator|(AxisConstraint a, AxisConstraint b) {
    return static_cast<AxisConstraint>(static_cast<int>(a) | static_cast<int>(b));
}

/// Everything about a tweener that depends on its type of value but not on its target: the two ends, when they are
/// read, how they blend, and which axes move. It is compiled once for each of TAVO_TWEEN_VALUE_TYPES.
template <class TValue>
class TypedTweener : public Tweener {
public:
    using ValueType = TValue;
    using Getter = Delegate<TValue()>;
    using Setter = Delegate<void(TValue)>;

    ~TypedTweener() override;

    AxisConstraint Axis = AxisConstraint::None;
    /// Stand in for `Value` and `SetValue` while sampling, if set before the tweener is prepared.
    Getter ValueGetter;
    Setter ValueSetter;
    TweenValue<TValue> From;
    TweenValue<TValue> To;
    TValue RecordValue = ZeroValue<TValue>();  ///< What the target had before a preview.

    // What every sample reads comes last, to share a cache line with the target that the class of tweener adds.

    /// The ends as they were last read.
    TValue FromValue = ZeroValue<TValue>();
    TValue ToValue = ZeroValue<TValue>();
    /// Hears every value after it was written.
    Multicast<void(TValue)> OnUpdate;
    /// While this is set, the axes that `Axis` lacks keep what the target has.
    bool EnableAxis = false;

protected:
    // Decided when the tweener is prepared.
    bool EnableFromGetter = false;
    bool EnableToGetter = false;
    bool EnableValueGetter = false;
    bool EnableValueSetter = false;

public:
    /// The target's quantity.
    virtual TValue Value() = 0;
    virtual void SetValue(const TValue& value) = 0;

    /// An end as its mode gives it now.
    TValue GetFrom() { return Resolve(From); }
    TValue GetTo() { return Resolve(To); }

    /// These two leave the end's mode as it is.
    TypedTweener& SetFrom(const TValue& from);
    TypedTweener& SetTo(const TValue& to);
    TypedTweener& SetFromCurrent() { return After(From.SetMode(TweenValueMode::Current)); }
    TypedTweener& SetToCurrent() { return After(To.SetMode(TweenValueMode::Current)); }
    TypedTweener& SetFromRandom(const TValue& from, const TValue& to) {
        return After(From.SetRandom(TweenValueMode::Random, from, to));
    }
    TypedTweener& SetToRandom(const TValue& from, const TValue& to) {
        return After(To.SetRandom(TweenValueMode::Random, from, to));
    }
    TypedTweener& SetFromRandomEachLoop(const TValue& from, const TValue& to) {
        return After(From.SetRandom(TweenValueMode::RandomEachLoop, from, to));
    }
    TypedTweener& SetToRandomEachLoop(const TValue& from, const TValue& to) {
        return After(To.SetRandom(TweenValueMode::RandomEachLoop, from, to));
    }
    TypedTweener& SetFromGetter(Getter getter) { return After(From.SetGetter(std::move(getter))); }
    TypedTweener& SetToGetter(Getter getter) { return After(To.SetGetter(std::move(getter))); }
    TypedTweener& SetValueGetter(Getter getter) { return After(ValueGetter = std::move(getter)); }
    TypedTweener& SetValueSetter(Setter setter) { return After(ValueSetter = std::move(setter)); }
    /// Adds to the listeners that there are.
    TypedTweener& SetOnUpdate(Setter onUpdate) { return After(OnUpdate += std::move(onUpdate)); }

    // These copy between the target and an end at once.
    TypedTweener& SetCurrent2From() { return SetFrom(Value()); }
    TypedTweener& SetCurrent2To() { return SetTo(Value()); }
    TypedTweener& SetFrom2Current();
    TypedTweener& SetTo2Current();

    bool AxisX() const { return Moves(AxisConstraint::X); }
    bool AxisY() const { return Moves(AxisConstraint::Y); }
    bool AxisZ() const { return Moves(AxisConstraint::Z); }
    bool AxisW() const { return Moves(AxisConstraint::W); }
    /// Disabling an axis switches the mask on.
    TypedTweener& SetAxisX(bool enable) { return SetMoves(AxisConstraint::X, enable); }
    TypedTweener& SetAxisY(bool enable) { return SetMoves(AxisConstraint::Y, enable); }
    TypedTweener& SetAxisZ(bool enable) { return SetMoves(AxisConstraint::Z, enable); }
    TypedTweener& SetAxisW(bool enable) { return SetMoves(AxisConstraint::W, enable); }
    TypedTweener& SetAxis(bool enable) { return SetMoves(AxisConstraint::All, enable); }
    TypedTweener& SetAxis(AxisConstraint axis);
    virtual void DisableIndependentAxis();

    // The limits that an editing tool puts on the ends. Sampling never applies them.
    virtual bool SupportClampValue() const;
    virtual bool RequireClampMin() const { return false; }
    virtual bool RequireClampMax() const { return false; }
    virtual TValue MinValue() const;
    virtual TValue MaxValue() const;
    virtual TValue ClampMin(const TValue& value) const;
    virtual TValue ClampMax(const TValue& value) const;

    bool SupportIndependentAxis() const override { return AxisCount() > 1; }
    int AxisCount() const override;
    void PrepareSample() override;
    void LoopStart() override;
    void Sample(float factor) override;
    void RecordObject() override;
    void RestoreObject() override;
    void ReverseFromTo() override;
    void Reset() override;
    void ResetCallback() override;
    virtual void ResetGetterSetter();

    static void Describe(TypeBuilder<TypedTweener>& type);

protected:
    TypedTweener();

    /// Number by number and unclamped. Integers blend in single precision, and round halves to even.
    virtual TValue Blend(const TValue& from, const TValue& to, float factor);

    // What a sample works with.
    TValue SampledFrom() const { return EnableFromGetter ? From.ValueGetter() : FromValue; }
    TValue SampledTo() const { return EnableToGetter ? To.ValueGetter() : ToValue; }
    TValue SampledCurrent() { return EnableValueGetter ? ValueGetter() : Value(); }

private:
    TypedTweener& After(const auto&) { return *this; }
    TValue Resolve(const TweenValue<TValue>& end);
    bool Moves(AxisConstraint axis) const { return !EnableAxis || (Axis | axis) == Axis; }
    TypedTweener& SetMoves(AxisConstraint axes, bool enable);
};

}  // namespace Tavo::Velora
