/*
 * Holds the data that an Animator plays: parameters, and layers of states joined by transitions.
 * They refer to each other by name, so loading checks those names once and the animator looks up
 * indices from them as it runs. Nothing here changes during play, because current values and
 * playheads belong to each animator.
 */
#include "engine/animation/animator/AnimatorController.h"

#include <fmt/format.h>

namespace Tavo::inline Engine {

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type) {
    type.Field("Name", &AnimatorParameter::Name)
        .Field("Type", &AnimatorParameter::Type)
        .Field("DefaultFloat", &AnimatorParameter::DefaultFloat)
        .Field("DefaultInt", &AnimatorParameter::DefaultInt)
        .Field("DefaultBool", &AnimatorParameter::DefaultBool);
}

bool AnimatorCondition::Holds(double value) const {
    switch (Mode) {
        case AnimatorConditionMode::If: return value != 0;
        case AnimatorConditionMode::IfNot: return value == 0;
        case AnimatorConditionMode::Greater: return value > Threshold;
        case AnimatorConditionMode::Less: return value < Threshold;
        // Compares exactly, without a tolerance. A parameter set to 0.1f matches a threshold of
        // 0.1f, as both widen to the same double, but a sum that only comes near it does not.
        case AnimatorConditionMode::Equals: return value == Threshold;
        case AnimatorConditionMode::NotEqual: return value != Threshold;
    }
    // Reached only when Mode holds a number that is none of the enumerators.
    return false;
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& type) {
    type.Field("Parameter", &AnimatorCondition::Parameter)
        .Field("Mode", &AnimatorCondition::Mode)
        .Field("Threshold", &AnimatorCondition::Threshold);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("From", &AnimatorTransition::From)
        .Field("To", &AnimatorTransition::To)
        .Field("Conditions", &AnimatorTransition::Conditions)
        .Field("Duration", &AnimatorTransition::Duration)
        .Field("ExitTime", &AnimatorTransition::ExitTime);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("Name", &AnimatorState::Name).Field("Clip", &AnimatorState::Clip).Field("Speed", &AnimatorState::Speed);
}

// Of states that share a name the first is found, so a later one cannot be reached by name.
int AnimatorLayer::IndexOf(std::string_view stateName) const {
    const auto at = std::ranges::find(States, stateName, &AnimatorState::Name);
    return at == States.end() ? -1 : static_cast<int>(at - States.begin());
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
    type.Field("Name", &AnimatorLayer::Name)
        .Field("Weight", &AnimatorLayer::Weight)
        .Field("States", &AnimatorLayer::States)
        .Field("Transitions", &AnimatorLayer::Transitions);
}

List<Shared<AnimationClip>> AnimatorController::AnimationClips() const {
    List<Shared<AnimationClip>> clips;
    // A clip that several states use is listed once, at the place of its first use.
    for (const AnimatorLayer& layer : Layers)
        for (const AnimatorState& state : layer.States)
            if (state.Clip && !clips.Contains(state.Clip)) clips.Add(state.Clip);
    return clips;
}

void AnimatorController::OnLoaded() {
    for (const AnimatorLayer& layer : Layers) {
        // Clips are played by name, and one that is written in place has no file to be named after.
        for (const AnimatorState& state : layer.States)
            if (state.Clip && state.Clip->Name().empty()) state.Clip->SetName(state.Name);

        for (const AnimatorTransition& transition : layer.Transitions) {
            const auto isKnown = [&](const AnimatorCondition& condition) {
                return std::ranges::count(Parameters, condition.Parameter, &AnimatorParameter::Name) > 0;
            };
            // An empty From names no state, so only the target is looked up.
            const bool hasStates =
                layer.IndexOf(transition.To) >= 0 && (transition.From.empty() || layer.IndexOf(transition.From) >= 0);
            // Found out here, because in play an unknown target would be passed over in silence
            // and an unknown parameter would throw in the middle of a frame. A transition without
            // conditions passes.
            if (!hasStates || !std::ranges::all_of(transition.Conditions, isKnown))
                throw ArgumentError(
                    fmt::format("The transition to \"{}\" names an unknown state or parameter.", transition.To));
        }
    }
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Base<Asset>()
        .Field("Parameters", &AnimatorController::Parameters)
        .Field("Layers", &AnimatorController::Layers);
}

}  // namespace Tavo::inline Engine
