/*
 * Defines the tweeners that drive an Animator's parameters, layer weights and states, and the
 * clips of an Animation. Shared bases hold what selects the thing to drive: a parameter name, a
 * layer index with or without a state name, or a clip name. The concrete types add how a value is
 * read from the target and written to it, with UnitRange or NonNegative wrapped around those that
 * deal in time. The factory lines at the end fill in the selectors from their arguments, and the
 * Describe methods expose the same selectors to reflection.
 */
#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/Animation.h"
#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/kinds/Ranged.h"

namespace Tavo::Velora {

// Holds the parameter's name for tweeners of any value type, and leaves Value and SetValue to the
// types derived from it.
template <class TValue>
struct ParameterTweener : TweenerOf<Animator, TValue> {
    using Base = TweenerOf<Animator, TValue>;

    std::string Parameter;  ///< While it is empty, the animator is left alone.

    ParameterTweener& SetParameter(std::string_view name) {
        // Copies the characters, so the caller's text need not outlive the call.
        Parameter = name;
        return *this;
    }
    void Reset() override {
        Base::Reset();
        // With no name the tweener does nothing until one is set again.
        Parameter.clear();
    }

    static void Describe(TypeBuilder<ParameterTweener>& type) {
        // The first `Base` is the builder's method and the second is the alias declared above, so
        // this registers TweenerOf as the parent type.
        type.template Base<Base>().Field("Parameter", &ParameterTweener::Parameter);
    }
};

// Getter and Setter are pointers to Animator's member functions, invoked on the target with the
// parameter's name. With the float pair, Value amounts to Target->GetFloat(Parameter).
template <class TValue, auto Getter, auto Setter>
struct BoundParameterTweener : ParameterTweener<TValue> {
    TValue Value() override {
        // An empty name reads as false or 0 without asking the animator. `this->` is required
        // because the members come from a base that depends on TValue.
        return this->Parameter.empty() ? TValue() : std::invoke(Getter, *this->Target, this->Parameter);
    }
    void SetValue(const TValue& value) override {
        if (!this->Parameter.empty()) std::invoke(Setter, *this->Target, this->Parameter, value);
    }
};

// Animator methods named in these lines must have a single overload, since an `auto` template
// argument cannot choose among several.
struct TweenAnimatorParameterBool : BoundParameterTweener<bool, &Animator::GetBool, &Animator::SetBool> {};
struct TweenAnimatorParameterFloat : BoundParameterTweener<float, &Animator::GetFloat, &Animator::SetFloat> {};
struct TweenAnimatorParameterInteger : BoundParameterTweener<int, &Animator::GetInteger, &Animator::SetInteger> {};

/// Fires the trigger when its value turns true, and clears it when that turns false.
class TweenAnimatorParameterTrigger : public ParameterTweener<bool> {
public:
    bool Value() override { return _trigger; }
    void SetValue(const bool& value) override;
    void Reset() override;

private:
    // The value that SetValue last passed on. It is not read back from the animator, so it does
    // not follow what happens to the trigger there.
    bool _trigger = false;
};

// Adds a layer to the float tweeners of an Animator. The index goes to the animator as it stands,
// so it must be one of the animator's layers; 0 is the default.
struct LayerTweener : TweenValueFloat<Animator> {
    int Layer = 0;

    LayerTweener& SetLayerIndex(int layerIndex);
    void Reset() override;

    static void Describe(TypeBuilder<LayerTweener>& type);
};

struct TweenAnimatorLayerWeight : LayerTweener {
    float Value() override { return Target->GetLayerWeight(Layer); }
    void SetValue(const float& value) override { Target->SetLayerWeight(Layer, value); }
};

/// Holds an animator at a point of one state, and leaves its speed at 0. A disabled one is left alone.
class StateTweener : public LayerTweener {
public:
    // Used twice: HoldAt plays the state of this name, and StateInfo checks that the layer's
    // current state bears it.
    std::string State;

    // Hides the base's method to return a StateTweener, so that SetState can follow it in a chain,
    // as the factories below do.
    StateTweener& SetLayerIndex(int layerIndex);
    StateTweener& SetState(std::string_view name);
    void Reset() override;

    static void Describe(TypeBuilder<StateTweener>& type);

protected:
    /// All zero unless the animator is running and in that state.
    AnimatorStateInfo StateInfo() const;
    // Takes a fraction of the state's length, not seconds: 0.5 is its middle.
    void HoldAt(float normalizedTime);
};

// The value is already the fraction that HoldAt wants, so unlike TweenAnimatorTime it needs no
// length before it can write.
struct TweenAnimatorNormalizedTime : UnitRange<StateTweener> {
    float Value() override { return StateInfo().NormalizedTime; }
    void SetValue(const float& value) override { HoldAt(value); }
};

/// In seconds.
struct TweenAnimatorTime : NonNegative<StateTweener> {
    // Returns 0 while the length is unknown, because the animator is disabled or in another state.
    // SetValue tests for that 0.
    float CurrentStateDuration() const { return StateInfo().Length; }
    // A quarter of the way through a state of 2 seconds gives 0.25 * 2 = 0.5. In any other state
    // both factors are 0.
    float Value() override { return StateInfo().NormalizedTime * CurrentStateDuration(); }
    void SetValue(const float& value) override;
};

/// Poses the object by one clip. The clip's own time, which `Value` reads, does not move.
class ClipTweener : public TweenValueFloat<Engine::Animation> {
public:
    std::string Clip;  ///< One that the target lacks reads 0 and poses nothing.

    ClipTweener& SetClip(std::string_view name);
    float Value() override;
    void SetValue(const float& value) override;
    void Reset() override;

    static void Describe(TypeBuilder<ClipTweener>& type);

private:
    /// The seconds that a value of 1 stands for.
    virtual float Unit(const AnimationState& state) const = 0;
};

// Its Unit is the clip's length, so a value of 0.5 poses the middle of the clip whatever its
// duration.
class TweenAnimationNormalizedTime : public UnitRange<ClipTweener> {
    float Unit(const AnimationState& state) const override { return state.Length(); }
};

// Its Unit of 1 leaves the value as it is, in seconds of the clip.
class TweenAnimationTime : public NonNegative<ClipTweener> {
    float Unit(const AnimationState&) const override { return 1; }
};

// The bool, float and int parameters share the name TweenParameter, while the trigger, whose value
// is also a bool, has a name of its own. In the AnimatorExtension lines `clipName` goes to
// SetState, so it must name a state, and the forms without `layerIndex` leave the layer at its
// default of 0. In the AnimationExtension lines it goes to SetClip and names a clip.
TAVO_TWEEN_FACTORY_WITH(TweenAnimatorParameterBool, AnimatorParameter, AnimatorExtension, TweenParameter,
                        (std::string_view parameter), (), tweener.SetParameter(parameter))
TAVO_TWEEN_FACTORY_WITH(TweenAnimatorParameterFloat, AnimatorParameter, AnimatorExtension, TweenParameter,
                        (std::string_view parameter), (), tweener.SetParameter(parameter))
TAVO_TWEEN_FACTORY_WITH(TweenAnimatorParameterInteger, AnimatorParameter, AnimatorExtension, TweenParameter,
                        (std::string_view parameter), (), tweener.SetParameter(parameter))
TAVO_TWEEN_FACTORY_WITH(TweenAnimatorParameterTrigger, AnimatorTrigger, AnimatorExtension, TweenTrigger,
                        (std::string_view parameter), (), tweener.SetParameter(parameter))
TAVO_TWEEN_FACTORY_WITH(TweenAnimatorLayerWeight, LayerWeight, AnimatorExtension, TweenLayerWeight, (int layerIndex),
                        (), tweener.SetLayerIndex(layerIndex))
TAVO_TWEEN_FACTORY_WITH(TweenAnimatorNormalizedTime, NormalizedTime, AnimatorExtension, TweenNormalizedTime,
                        (std::string_view clipName), (), tweener.SetState(clipName))
TAVO_TWEEN_FACTORY_WITH(TweenAnimatorNormalizedTime, NormalizedTime, AnimatorExtension, TweenNormalizedTime,
                        (int layerIndex, std::string_view clipName), (),
                        tweener.SetLayerIndex(layerIndex).SetState(clipName))
TAVO_TWEEN_FACTORY_WITH(TweenAnimatorTime, Time, AnimatorExtension, TweenTime, (std::string_view clipName), (),
                        tweener.SetState(clipName))
TAVO_TWEEN_FACTORY_WITH(TweenAnimatorTime, Time, AnimatorExtension, TweenTime,
                        (int layerIndex, std::string_view clipName), (),
                        tweener.SetLayerIndex(layerIndex).SetState(clipName))
TAVO_TWEEN_FACTORY_WITH(TweenAnimationNormalizedTime, NormalizedTime, AnimationExtension, TweenNormalizedTime,
                        (std::string_view clipName), (), tweener.SetClip(clipName))
TAVO_TWEEN_FACTORY_WITH(TweenAnimationTime, Time, AnimationExtension, TweenTime, (std::string_view clipName), (),
                        tweener.SetClip(clipName))

}  // namespace Tavo::Velora
