#pragma once

#include <optional>

#include "engine/animation/clips/AnimationClip.h"

namespace Tavo::inline Engine {

/// A trigger is a bool that the transition which it lets through turns off again.
enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
TAVO_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float DefaultFloat = 0;
    int DefaultInt = 0;
    bool DefaultBool = false;

    static void Describe(TypeBuilder<AnimatorParameter>& type);
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
TAVO_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0;

    bool Holds(double value) const;
    static void Describe(TypeBuilder<AnimatorCondition>& type);
};

struct AnimatorTransition {
    /// Empty for any state but `To`.
    std::string From;
    std::string To;
    List<AnimatorCondition> Conditions;
    /// Seconds of cross-fade.
    float Duration = 0;
    /// The normalised time that `From` must have reached.
    std::optional<float> ExitTime;

    static void Describe(TypeBuilder<AnimatorTransition>& type);
};

struct AnimatorState {
    std::string Name;
    Shared<AnimationClip> Clip;
    float Speed = 1;

    static void Describe(TypeBuilder<AnimatorState>& type);
};

/// A state machine that starts in its first state. Of the transitions that could be taken, the first is.
struct AnimatorLayer {
    std::string Name;
    /// How far it overrides the layers before it. The first layer always counts in full.
    float Weight = 1;
    List<AnimatorState> States;
    List<AnimatorTransition> Transitions;

    /// -1 when there is no such state.
    int IndexOf(std::string_view stateName) const;
    static void Describe(TypeBuilder<AnimatorLayer>& type);
};

/// What an Animator runs.
class AnimatorController : public Asset {
public:
    List<AnimatorParameter> Parameters;
    List<AnimatorLayer> Layers;

    List<Shared<AnimationClip>> AnimationClips() const;

    /// Throws for a transition that names a state or a parameter that is not there.
    void OnLoaded() override;
    static void Describe(TypeBuilder<AnimatorController>& type);
};

}  // namespace Tavo::inline Engine
