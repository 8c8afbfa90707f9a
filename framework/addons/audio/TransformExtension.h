/*
 * Lets a transform be used as the handle for its sound: each call looks up the agent for the
 * transform and a group type, then acts on that agent alone. The calls that change something
 * return the transform, so they can be chained. Overloads without a type pick one: `SE` for
 * one-shots, `BGM` for the rest.
 */
#pragma once

#include "framework/addons/audio/Audio.h"

/// The calls of Audio.h on the agent that is bound to a transform, which is made if need be. They return the transform.
namespace Tavo::Media::Audio::TransformExtension {

// The transform is ignored, as a group depends on the type alone; it is taken only so that the
// call has the same shape as the others.
inline Ref<AudioGroup> GetAudioGroup(Ref<Transform>, AudioGroupType type) { return Audio::GetAudioGroup(type); }
inline Ref<AudioAgent> GetAudioAgent(Ref<Transform> transform, AudioGroupType type) {
    return Audio::GetAudioAgent(type, transform);
}

// The agent's own volume, not the group's. Even this reading makes the agent if there is none yet.
inline float GetVolume(Ref<Transform> transform, AudioGroupType type) {
    return GetAudioAgent(transform, type)->Volume();
}
inline Ref<Transform> SetVolume(Ref<Transform> transform, AudioGroupType type, float volume) {
    GetAudioAgent(transform, type)->SetVolume(volume);
    return transform;
}

// Other agents of the group are left alone, even when they play the same clip.
inline Ref<Transform> PlayOneShot(Ref<Transform> transform, AudioGroupType type, const ClipArgument& clip,
                                  float volumeScale = 1) {
    GetAudioAgent(transform, type)->PlayOneShot(clip.Clip, volumeScale);
    return transform;
}
inline Ref<Transform> PlayOneShot(Ref<Transform> transform, const ClipArgument& clip, float volumeScale = 1) {
    return PlayOneShot(transform, AudioGroupType::SE, clip, volumeScale);
}

// `loop` has no default, so a caller has to decide between a single run and a repeating one.
inline Ref<Transform> Play(Ref<Transform> transform, AudioGroupType type, const ClipArgument& clip, bool loop,
                           float fadeInTime = 0) {
    GetAudioAgent(transform, type)->Play(clip.Clip, loop, fadeInTime);
    return transform;
}
inline Ref<Transform> Play(Ref<Transform> transform, const ClipArgument& clip, bool loop, float fadeInTime = 0) {
    return Play(transform, AudioGroupType::BGM, clip, loop, fadeInTime);
}

inline Ref<Transform> Pause(Ref<Transform> transform, AudioGroupType type, float fadeOutTime = 0) {
    GetAudioAgent(transform, type)->Pause(fadeOutTime);
    return transform;
}
// A number as second argument selects this overload, since a group type does not convert to
// `float`: `Pause(transform, 0.5f)` fades out the `BGM` agent over 0.5.
inline Ref<Transform> Pause(Ref<Transform> transform, float fadeOutTime = 0) {
    return Pause(transform, AudioGroupType::BGM, fadeOutTime);
}

// The type must be the one that was paused: after `Pause(transform, AudioGroupType::SE)`, a plain
// `Resume(transform)` reaches the `BGM` agent instead.
inline Ref<Transform> Resume(Ref<Transform> transform, AudioGroupType type, float fadeInTime = 0) {
    GetAudioAgent(transform, type)->Resume(fadeInTime);
    return transform;
}
inline Ref<Transform> Resume(Ref<Transform> transform, float fadeInTime = 0) {
    return Resume(transform, AudioGroupType::BGM, fadeInTime);
}

inline Ref<Transform> Stop(Ref<Transform> transform, AudioGroupType type, float fadeOutTime = 0) {
    GetAudioAgent(transform, type)->Stop(fadeOutTime);
    return transform;
}
// Stops the `BGM` agent only; sounds of this transform in other groups need the overload with a
// type.
inline Ref<Transform> Stop(Ref<Transform> transform, float fadeOutTime = 0) {
    return Stop(transform, AudioGroupType::BGM, fadeOutTime);
}

}  // namespace Tavo::Media::Audio::TransformExtension
