#include "framework/extension/animation/AnimatorExtension.h"

namespace Tavo::Extension::inline AnimatorExtension {

const List<AnimatorParameter>& GetAnimatorParameters(Ref<Animator> animator) {
    static const List<AnimatorParameter> none;
    const auto controller = animator->Controller();
    return controller ? controller->Parameters : none;
}

bool CheckParameterExist(Ref<Animator> animator, std::string_view parameterName,
                         std::optional<AnimatorParameterType> type) {
    return std::ranges::any_of(GetAnimatorParameters(animator), [&](const AnimatorParameter& parameter) {
        return parameter.Name == parameterName && (!type || parameter.Type == type);
    });
}

bool CheckClipExist(Ref<Animator> animator, std::string_view clipName) {
    const auto controller = animator->Controller();
    return controller && std::ranges::any_of(controller->AnimationClips(),
                                             [&](const auto& clip) { return clip->Name() == clipName; });
}

bool CheckLayerExist(Ref<Animator> animator, std::string_view layerName) {
    return animator->GetLayerIndex(layerName) >= 0;
}

float GetLayerWeight(Ref<Animator> animator, std::string_view layerName) {
    return animator->GetLayerWeight(animator->GetLayerIndex(layerName));
}

void SetLayerWeight(Ref<Animator> animator, std::string_view layerName, float weight) {
    animator->SetLayerWeight(animator->GetLayerIndex(layerName), weight);
}

AnimatorStateInfo GetCurrentAnimatorStateInfo(Ref<Animator> animator, std::string_view layerName) {
    return animator->GetCurrentAnimatorStateInfo(animator->GetLayerIndex(layerName));
}

void ResetParameters(Ref<Animator> animator) {
    using enum AnimatorParameterType;
    for (const AnimatorParameter& parameter : GetAnimatorParameters(animator)) {
        switch (parameter.Type) {
            case Float: animator->SetFloat(parameter.Name, parameter.DefaultFloat); break;
            case Int: animator->SetInteger(parameter.Name, parameter.DefaultInt); break;
            case Bool: animator->SetBool(parameter.Name, parameter.DefaultBool); break;
            case Trigger: animator->ResetTrigger(parameter.Name); break;
        }
    }
}

}  // namespace Tavo::Extension::inline AnimatorExtension
