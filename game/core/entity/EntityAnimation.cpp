// How an entity drives its animator.

#include "framework/extension/animation/AnimatorExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

namespace {

using Extension::CheckParameterExist;

/// In the first layer that has the state. One that is running there runs on, so that asking every frame is harmless.
void EnterState(Animator& animator, const std::string& state) {
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        if (!animator.HasState(layer, state)) continue;
        if (!animator.GetCurrentAnimatorStateInfo(layer).IsName(state)) animator.Play(state, layer);
        return;
    }
}

/// A name that is no state of the first layer, such as a parameter's, leaves that layer as it is.
void JumpToState(Animator& animator, const std::string& state, float normalizedTime) {
    if (animator.HasState(0, state)) animator.Play(state, 0, normalizedTime);
}

}  // namespace

void EntityBase::CacheAnimator() {
    Animator = GetComponentInChildren<Engine::Animator>();
    // The stored name goes through Play, so it may be that of a bool or trigger as well as a
    // clip's. An empty one plays nothing.
    if (!CurrentAnimationClip.empty()) Play(CurrentAnimationClip);
}

// With the remembered name gone, the next Play has no earlier switch to release. Triggers are left
// as they are, and CurrentAnimationClip keeps its value.
void EntityBase::InitAnimatorParameters() {
    _lastAnimationClipName.clear();
    if (!Animator) return;
    for (const AnimatorParameter& parameter : Animator->Parameters())
        if (parameter.Type == AnimatorParameterType::Bool) Animator->SetBool(parameter.Name, false);
}

// Going from Walk to Run, both bools, sets Walk to false and Run to true, and leaves the change of
// state to the animator. A name that is neither a switch nor a clip returns before the last line:
// both stored names stay, though the earlier switch has been released by then.
void EntityBase::Play(const std::string& animationClipName, bool immediately) {
    if (!Animator) Animator = GetComponentInChildren<Engine::Animator>(true);
    if (!Animator) return;

    // To the animator a trigger is a bool that a transition clears.
    const auto isSwitch = [this](const std::string& name) {
        return CheckParameterExist(Animator, name, AnimatorParameterType::Bool) ||
               CheckParameterExist(Animator, name, AnimatorParameterType::Trigger);
    };
    if (isSwitch(_lastAnimationClipName)) Animator->SetBool(_lastAnimationClipName, false);

    // A switch wins over a clip of the same name unless immediately is set. Then the clip starts
    // again from 0, where EnterState would let a running one go on.
    if (!immediately && isSwitch(animationClipName))
        Animator->SetBool(animationClipName, true);
    else if (Extension::CheckClipExist(Animator, animationClipName))
        immediately ? JumpToState(*Animator, animationClipName, 0) : EnterState(*Animator, animationClipName);
    else
        return;
    CurrentAnimationClip = _lastAnimationClipName = animationClipName;
}

void EntityBase::FadeLayerWeight(const std::string& layerName, float weight, float duration) {
    if (!Animator || !Extension::CheckLayerExist(Animator, layerName)) return;
    // The tween holds the animator and not the entity, and checks it at each step, since it may be
    // gone before the fade ends.
    Velora::Value(Extension::GetLayerWeight(Animator, layerName), weight, duration,
                  [animator = Animator, layerName](float value) {
                      if (animator) Extension::SetLayerWeight(animator, layerName, value);
                  });
}

void EntityBase::PlayWithLayer(const std::string& animationClipName, float fadeWeightDuration) {
    Play(animationClipName);
    if (!Animator || !Extension::CheckLayerExist(Animator, animationClipName)) return;

    const float length = Extension::GetCurrentAnimatorStateInfo(Animator, animationClipName).Length;
    FadeLayerWeight(animationClipName, 1, fadeWeightDuration);
    // With a length of 2 and a fade of 0.25, the weight reaches 1 at 0.25, starts to fall at 2 and
    // is 0 at 2.25. The name is captured by copy, because the caller's string may be gone when the
    // delay ends.
    Extension::ExecuteDelay(
        this, [=, this] { FadeLayerWeight(animationClipName, 0, fadeWeightDuration); }, length);
}

float EntityBase::GetNormalizeTime() const {
    return Animator && Animator->IsActiveAndEnabled() ? Animator->GetCurrentAnimatorStateInfo(0).NormalizedTime : 0;
}

void EntityBase::SetNormalizedTime(float normalizedProgress) {
    if (!Animator || !Animator->IsActiveAndEnabled()) return;
    JumpToState(*Animator, CurrentAnimationClip, normalizedProgress);
    // A step of zero time takes in the jump without moving the animation on. The speed becomes 1
    // even if the stored name is a switch's and JumpToState changed nothing.
    Animator->Update(0);
    Animator->Speed = 1;
}

}  // namespace Tavo::Game
