/*
 * Carries out the tweeners that steer time, scrub another player's animation or merely hold a
 * note. The sub animation is the involved one: preparing, sampling and stopping all pass through
 * `WithNested`, which stops players that refer to each other from recursing without end.
 */
#include "framework/tween/catalogue/objects/ObjectTweeners.h"

#include "engine/scene/frame/Application.h"
#include "engine/scene/frame/Time.h"
#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

float TweenTimeScale::Value() { return Time::TimeScale(); }

// Outside play the write is dropped silently, while `Value` still reports the current scale.
void TweenTimeScale::SetValue(const float& value) {
    if (Application::IsPlaying()) Time::SetTimeScale(value);
}

void TweenSubAnimation::WithNested(const auto& work) {
    // If players A and B each scrub the other, A's tweener samples B, B's samples A, and A's then
    // finds its flag set and returns.
    if (_isInNested || Target.Get() == Animation->TweenPlayer.Get()) return;
    // Holds a share of the animation, so it outlives the work even if the player lets go of it
    // meanwhile.
    const Shared<TweenAnimation> nested = Target->Animation;
    _isInNested = true;
    try {
        work(*nested);
    } catch (...) {
        // A flag left set would turn every later call into a no-op.
        _isInNested = false;
        throw;
    }
    _isInNested = false;
}

void TweenSubAnimation::SetValue(const float& value) {
    WithNested([&](TweenAnimation& nested) {
        nested.SetNormalizedProgress(value);
        // Samples the progress as the nested animation holds it after the set, not the raw value.
        nested.Sample(nested.NormalizedProgress());
    });
}

void TweenSubAnimation::PrepareSample() {
    Kind::PrepareSample();
    WithNested([](TweenAnimation& nested) {
        // Marked before `PreSample`, so that the preparation already sees it.
        nested.IsSubAnimation = true;
        nested.PreSample();
    });
}

void TweenSubAnimation::StopSample() {
    Kind::StopSample();
    // The other player may have been destroyed along with this one, and one that was never prepared has no animation.
    if (Target && Animation) WithNested([](TweenAnimation& nested) { nested.StopSample(); });
}

void TweenRemark::Reset() {
    Targetless::Reset();
    Remark.clear();
}

void TweenRemark::Describe(TypeBuilder<TweenRemark>& type) {
    type.Base<TweenValueFloat<Object>>().Field("Remark", &TweenRemark::Remark);
}

void RegisterObjectTweeners() {
    // clang-format off
    RegisterTweeners("Misc", {
        {TypeOf<TweenBehaviourEnabled>(), "Behaviour Enabled"},
        {TypeOf<TweenSceneObjectActive>(), "SceneObject Active"},
        {TypeOf<TweenTimeScale>(), "Time Scale"},
        {TypeOf<TweenSelfTimeScale>(), "Self Time Scale"},
        {TypeOf<TweenSubAnimation>(), "Sub Animation"},
        {TypeOf<TweenRemark>(), "Remark"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
