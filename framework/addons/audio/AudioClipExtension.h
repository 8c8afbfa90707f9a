/*
 * Passes a clip on to the playing calls of Audio.h and gives the same clip back, so that a call
 * can sit inside an expression that goes on using the clip.
 */
#pragma once

#include "framework/addons/audio/Audio.h"

/// The calls of Audio.h on a clip, which they return.
namespace Tavo::Media::Audio::AudioClipExtension {

inline Shared<AudioClip> PlayOneShot(Shared<AudioClip> clip, float volumeScale = 1) {
    // The qualifier `Audio::` is needed: a plain `PlayOneShot` would be looked up in this
    // namespace first and find this very function.
    Audio::PlayOneShot(clip, volumeScale);
    return clip;
}
inline Shared<AudioClip> PlayOneShot(Shared<AudioClip> clip, AudioGroupType type, float volumeScale = 1) {
    Audio::PlayOneShot(type, clip, volumeScale);
    return clip;
}
inline Shared<AudioClip> PlayOneShot(Shared<AudioClip> clip, AudioGroupType type, Ref<Transform> bindTarget,
                                     float volumeScale = 1) {
    // The clip comes first here, but the group type and the target come before it in Audio.h.
    Audio::PlayOneShot(type, bindTarget, clip, volumeScale);
    return clip;
}

inline Shared<AudioClip> Play(Shared<AudioClip> clip, bool loop, float fadeInTime = 0) {
    Audio::Play(clip, loop, fadeInTime);
    return clip;
}
// A scoped enum does not convert to `bool`, so the second argument alone tells this overload from
// the one without a type.
inline Shared<AudioClip> Play(Shared<AudioClip> clip, AudioGroupType type, bool loop, float fadeInTime = 0) {
    Audio::Play(type, clip, loop, fadeInTime);
    return clip;
}
inline Shared<AudioClip> Play(Shared<AudioClip> clip, AudioGroupType type, Ref<Transform> bindTarget, bool loop,
                              float fadeInTime = 0) {
    Audio::Play(type, bindTarget, clip, loop, fadeInTime);
    return clip;
}

}  // namespace Tavo::Media::Audio::AudioClipExtension
