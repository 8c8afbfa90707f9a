#include "framework/runtime/animation/RealTimeAnimation.h"

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"

namespace Tavo::Util {

void RealTimeAnimation::OnCreated() { Animation = GetComponent<Engine::Animation>(); }

void RealTimeAnimation::OnEnabled() {
    if (Animation && Animation->PlayAutomatically) Play();
}

void RealTimeAnimation::Play() {
    _progress = 0;
    _lastTime = Time::RealtimeSinceStartup();
    IsPlaying = true;
}

void RealTimeAnimation::OnLateFrame() {
    if (!IsPlaying) return;
    const Shared<AnimationClip> clip = Animation->Clip;
    const Shared<AnimationState> state = Animation->GetState(clip->Name());
    _currentTime = Time::RealtimeSinceStartup();
    _progress += static_cast<float>(_currentTime - _lastTime) * state->Speed;
    _lastTime = _currentTime;
    state->Enabled = true;
    state->Weight = 1;
    state->Time = std::min(_progress, state->Length());
    Animation->Sample();
    if (_progress >= state->Length()) IsPlaying = false;
}

void RealTimeAnimation::Describe(TypeBuilder<RealTimeAnimation>& type) {
    type.Base<Script>()
        .Field("Animation", &RealTimeAnimation::Animation)
        .Field("IsPlaying", &RealTimeAnimation::IsPlaying);
}

}  // namespace Tavo::Util
