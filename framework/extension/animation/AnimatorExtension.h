#pragma once

#include "engine/animation/animator/Animator.h"

namespace Tavo::Extension::inline AnimatorExtension {

/// Those of its present controller; valid until that changes.
const List<AnimatorParameter>& GetAnimatorParameters(Ref<Animator> animator);
/// Of that kind, if one is given.
bool CheckParameterExist(Ref<Animator> animator, std::string_view parameterName,
                         std::optional<AnimatorParameterType> type = {});
bool CheckClipExist(Ref<Animator> animator, std::string_view clipName);
bool CheckLayerExist(Ref<Animator> animator, std::string_view layerName);

// These throw OutOfRangeError for a name that no layer has.
float GetLayerWeight(Ref<Animator> animator, std::string_view layerName);
void SetLayerWeight(Ref<Animator> animator, std::string_view layerName, float weight);
AnimatorStateInfo GetCurrentAnimatorStateInfo(Ref<Animator> animator, std::string_view layerName);

/// Gives every parameter its default, and turns the triggers off.
void ResetParameters(Ref<Animator> animator);

}  // namespace Tavo::Extension::inline AnimatorExtension
