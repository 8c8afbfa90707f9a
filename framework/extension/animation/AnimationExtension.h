#pragma once

#include "engine/animation/clips/Animation.h"

/// A clip that is missing throws NullReferenceError, and nothing changes.
namespace Tavo::Extension::inline AnimationExtension {

/// These change the clip itself, for all who play it.
Ref<Animation> AddEvent(Ref<Animation> animation, std::string_view clipName, std::string methodName, float time);
/// Only the first event of that method.
Ref<Animation> RemoveEvent(Ref<Animation> animation, std::string_view clipName, std::string_view methodName);

// Of the default clip. The last two pose the object at once, without playing.
Ref<Animation> SetSpeed(Ref<Animation> animation, float speed);
Ref<Animation> SetTime(Ref<Animation> animation, float time);
Ref<Animation> SetProgress(Ref<Animation> animation, float progress);

/// The first of the enabled clips with the most weight; null when none has any.
Shared<AnimationClip> GetPlayingClip(Ref<Animation> animation);

}  // namespace Tavo::Extension::inline AnimationExtension
