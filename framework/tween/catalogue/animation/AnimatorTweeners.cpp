/*
 * Carries tween values to an Animator's parameters and states and to an Animation's clips. State
 * tweeners read the animator through StateInfo and place it through HoldAt, while clip tweeners
 * convert between values and seconds through Unit and pose the object directly. Each Reset calls
 * its base first and then clears its own selector, so a reset tweener must be told again what to
 * drive. The table at the end lists the concrete types for registration.
 */
#include "framework/tween/catalogue/animation/AnimatorTweeners.h"

#include "engine/scene/SceneObject.h"
#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

void TweenAnimatorParameterTrigger::SetValue(const bool& value) {
    // Only a change is passed on, so writing the same value at every step does not fire the
    // trigger again. The values false, true, true, false call SetTrigger once and then
    // ResetTrigger once.
    if (Parameter.empty() || value == _trigger) return;
    _trigger = value;
    value ? Target->SetTrigger(Parameter) : Target->ResetTrigger(Parameter);
}

void TweenAnimatorParameterTrigger::Reset() {
    ParameterTweener::Reset();
    // If this stayed true, the next true would count as no change and the trigger would not fire.
    _trigger = false;
}

LayerTweener& LayerTweener::SetLayerIndex(int layerIndex) {
    Layer = layerIndex;
    return *this;
}

void LayerTweener::Reset() {
    TweenValueFloat<Animator>::Reset();
    Layer = 0;
}

void LayerTweener::Describe(TypeBuilder<LayerTweener>& type) {
    type.Base<TweenValueFloat<Animator>>().Field("Layer", &LayerTweener::Layer);
}

StateTweener& StateTweener::SetLayerIndex(int layerIndex) {
    LayerTweener::SetLayerIndex(layerIndex);
    return *this;
}

StateTweener& StateTweener::SetState(std::string_view name) {
    State = name;
    return *this;
}

void StateTweener::Reset() {
    LayerTweener::Reset();
    State.clear();
}

AnimatorStateInfo StateTweener::StateInfo() const {
    if (!Target->IsActiveAndEnabled()) return {};
    const AnimatorStateInfo info = Target->GetCurrentAnimatorStateInfo(Layer);
    // The layer may be playing some other state, whose time and length would be wrong for this
    // tweener, so zeros are returned instead.
    return info.IsName(State) ? info : AnimatorStateInfo();
}

void StateTweener::HoldAt(float normalizedTime) {
    if (!Target->IsActiveAndEnabled()) return;
    Target->Play(State, Layer, normalizedTime);
    // Applies Play at once without moving time on. TweenAnimatorTime::SetValue depends on this, as
    // it reads the state's length straight after holding it at 0.
    Target->Update(0);
    // Keeps the animator from running on from the held point by itself between two writes.
    Target->Speed = 0;
}

void StateTweener::Describe(TypeBuilder<StateTweener>& type) {
    type.Base<LayerTweener>().Field("State", &StateTweener::State);
}

void TweenAnimatorTime::SetValue(const float& value) {
    if (CurrentStateDuration() == 0) HoldAt(0);  // A state's length is known only once the animator is in it.
    // HoldAt takes a fraction: 0.5 seconds into a state 2 seconds long is 0.25. The length is
    // still 0 when the animator is disabled or did not enter the state, and then nothing is
    // written, which also avoids dividing by zero.
    if (const float length = CurrentStateDuration(); length != 0) HoldAt(value / length);
}

ClipTweener& ClipTweener::SetClip(std::string_view name) {
    Clip = name;
    return *this;
}

float ClipTweener::Value() {
    const auto state = Target->GetState(Clip);
    // With the clip's time at 0.5 seconds and a length of 2, the normalized tweener has a Unit of
    // 2 and reads 0.25, while the one in seconds has a Unit of 1 and reads 0.5. A clip of no
    // length reads 0 instead of dividing by zero.
    return state && Unit(*state) != 0 ? state->Time / Unit(*state) : 0;
}

void ClipTweener::SetValue(const float& value) {
    // The inverse of Value: a normalized 0.25 of a 2 second clip samples it at 0.5 seconds.
    if (const auto state = Target->GetState(Clip))
        state->Clip->SampleAnimation(Target->GetSceneObject(), value * Unit(*state));
}

void ClipTweener::Reset() {
    TweenValueFloat<Engine::Animation>::Reset();
    Clip.clear();
}

void ClipTweener::Describe(TypeBuilder<ClipTweener>& type) {
    type.Base<TweenValueFloat<Engine::Animation>>().Field("Clip", &ClipTweener::Clip);
}

// "Normalized Time" and "Time" each appear twice, once for an Animator and once for an Animation,
// so a label alone does not identify a tweener. The type does.
void RegisterAnimatorTweeners() {
    // clang-format off
    RegisterTweeners("Animation", {
        {TypeOf<TweenAnimatorParameterBool>(), "Parameter Bool"},
        {TypeOf<TweenAnimatorParameterFloat>(), "Parameter Float"},
        {TypeOf<TweenAnimatorParameterInteger>(), "Parameter Integer"},
        {TypeOf<TweenAnimatorParameterTrigger>(), "Parameter Trigger"},
        {TypeOf<TweenAnimatorLayerWeight>(), "Layer Weight"},
        {TypeOf<TweenAnimatorNormalizedTime>(), "Normalized Time"},
        {TypeOf<TweenAnimatorTime>(), "Time"},
        {TypeOf<TweenAnimationNormalizedTime>(), "Normalized Time"},
        {TypeOf<TweenAnimationTime>(), "Time"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
