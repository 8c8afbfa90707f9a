/*
 * Works out a clip's length and playing position from its curves, poses an object through a
 * short-lived PoseMixer and sends the events that fall in a span of time. SendEvents takes seconds
 * that run on through the loops, while the curves are read at times within the clip.
 */
#include "engine/animation/clips/AnimationClip.h"

#include "engine/animation/clips/PoseMixer.h"

namespace Tavo::inline Engine {

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("Path", &AnimationTrack::Path)
        .Field("Property", &AnimationTrack::Property)
        .Field("Curve", &AnimationTrack::Curve)
        .Field("Component", &AnimationTrack::Component);
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("Time", &AnimationEvent::Time).Field("MethodName", &AnimationEvent::MethodName);
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : Tracks)
        if (!track.Curve.Keys.IsEmpty()) length = std::max(length, track.Curve.Keys.Back().Time);
    return length;
}

float AnimationClip::LocalTime(float time) const {
    const float length = Length();
    return IsLooping && length > 0 ? Mathf::Repeat(time, length) : Mathf::Clamp(time, 0.0f, length);
}

// The time is cut at the end and not wrapped, so the last keys of a looping clip can be sampled
// too. At weight 1 the object's earlier values have no part in the result.
void AnimationClip::SampleAnimation(Ref<SceneObject> object, float time) const {
    PoseMixer mixer;
    mixer.Add(object, *this, std::min(time, Length()), 1);
    mixer.Apply();
}

void AnimationClip::SendEvents(Ref<SceneObject> object, float from, float to) const {
    const float length = Length();
    // Goes through a copy, because a script that gets the message may change the clip's events.
    for (const AnimationEvent& event : List(Events)) {
        float due = event.Time;
        // Moves the event to its first turn at or after `from`: with length 2, an event at 0.5 and
        // `from` 4.4, ceil(1.95) is 2 loops, so it is due at 4.5.
        if (IsLooping && length > 0) due += std::ceil((from - due) / length) * length;
        if (object && from <= due && due < to) object->SendMessage(event.MethodName);
    }
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Base<Asset>()
        .StoredProperty("Name", &AnimationClip::Name, &AnimationClip::SetName)
        .Field("Tracks", &AnimationClip::Tracks)
        .Field("Events", &AnimationClip::Events)
        .Field("IsLooping", &AnimationClip::IsLooping);
}

}  // namespace Tavo::inline Engine
