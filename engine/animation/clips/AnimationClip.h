#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/maths/AnimationCurve.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

/// One number of one component over time.
struct AnimationTrack {
    /// From the animated object down to the one meant; empty for the animated object itself.
    std::string Path;
    /// A described float or bool, or one float of a struct: "LocalPosition.Y".
    std::string Property;
    AnimationCurve Curve;
    const Type* Component = &TypeOf<Transform>();

    static void Describe(TypeBuilder<AnimationTrack>& type);
};

/// A message that the animated object's scripts get when play passes a time.
struct AnimationEvent {
    float Time = 0;
    std::string MethodName;

    static void Describe(TypeBuilder<AnimationEvent>& type);
};

class AnimationClip : public Asset {
public:
    List<AnimationTrack> Tracks;
    List<AnimationEvent> Events;
    bool IsLooping = false;

    /// The time of the last key, in seconds.
    float Length() const;
    /// Where in the clip a player stands after `time` seconds: wrapped if it loops, held at the ends if not.
    float LocalTime(float time) const;

    /// Poses the object as the clip has it at that time.
    void SampleAnimation(Ref<SceneObject> object, float time) const;
    /// Sends the events that play passes on its way from `from` up to, but not including, `to`.
    void SendEvents(Ref<SceneObject> object, float from, float to) const;

    static void Describe(TypeBuilder<AnimationClip>& type);
};

}  // namespace Tavo::inline Engine
