#include "framework/extension/animation/AnimationExtension.h"

#include "engine/scene/SceneObject.h"

namespace Tavo::Extension::inline AnimationExtension {

Ref<Animation> AddEvent(Ref<Animation> animation, std::string_view clipName, std::string methodName, float time) {
    animation->GetState(clipName)->Clip->Events.Add({time, std::move(methodName)});
    return animation;
}

Ref<Animation> RemoveEvent(Ref<Animation> animation, std::string_view clipName, std::string_view methodName) {
    List<AnimationEvent>& events = animation->GetState(clipName)->Clip->Events;
    const auto first = std::ranges::find(events, methodName, &AnimationEvent::MethodName);
    if (first != events.end()) events.RemoveAt(static_cast<int>(first - events.begin()));
    return animation;
}

Ref<Animation> SetSpeed(Ref<Animation> animation, float speed) {
    animation->GetState(animation->Clip->Name())->Speed = speed;
    return animation;
}

Ref<Animation> SetTime(Ref<Animation> animation, float time) {
    animation->Clip->SampleAnimation(animation->GetSceneObject(), time);
    return animation;
}

Ref<Animation> SetProgress(Ref<Animation> animation, float progress) {
    return SetTime(animation, progress * animation->Clip->Length());
}

Shared<AnimationClip> GetPlayingClip(Ref<Animation> animation) {
    Shared<AnimationClip> best;
    float bestWeight = 0;
    for (const auto& state : animation->States()) {
        if (!state->Enabled || state->Weight <= bestWeight) continue;
        best = state->Clip;
        bestWeight = state->Weight;
    }
    return best;
}

}  // namespace Tavo::Extension::inline AnimationExtension
