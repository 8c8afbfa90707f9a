#pragma once

#include <string_view>

#include "framework/addons/audio/AudioManager.h"

// The common calls. Without a group, one-shots go to `SE` and all else to `BGM`; without a bind target, to the group's
// default agent. With no AudioManager in the scene they throw NullReferenceError.
namespace Tavo::Media::Audio {

/// How many lengths of a one-shot clip it stays in its agent's `PlayClips`; at least one frame.
inline float ClipLengthMultiple = 0;

/// Null when there is none at the path.
Shared<AudioClip> GetAudioClip(std::string_view path);

/// A clip as the calls take it: the clip itself, its path, or an enumeration member that is named like its path.
struct ClipArgument {
    ClipArgument(Shared<AudioClip> clip) : Clip(std::move(clip)) {}
    ClipArgument(const char* path) : Clip(GetAudioClip(path)) {}
    ClipArgument(const std::string& path) : Clip(GetAudioClip(path)) {}
    template <class TEnum>
    requires(std::is_enum_v<TEnum> && !std::is_same_v<TEnum, AudioGroupType>) ClipArgument(TEnum clipType)
        : Clip(GetAudioClip(Value(clipType).ToString())) {}

    Shared<AudioClip> Clip;
};

inline Ref<AudioGroup> GetAudioGroup(AudioGroupType type) { return AudioManager::Ins()->GetAudioGroup(type); }
inline Ref<AudioAgent> GetAudioAgent(AudioGroupType type, Ref<Object> target) {
    return GetAudioGroup(type)->GetAudioAgent(target);
}

inline Ref<AudioGroup> Master() { return GetAudioGroup(AudioGroupType::Master); }
inline Ref<AudioGroup> BGM() { return GetAudioGroup(AudioGroupType::BGM); }
inline Ref<AudioGroup> BGS() { return GetAudioGroup(AudioGroupType::BGS); }
inline Ref<AudioGroup> SE() { return GetAudioGroup(AudioGroupType::SE); }
inline Ref<AudioGroup> ME() { return GetAudioGroup(AudioGroupType::ME); }
inline Ref<AudioGroup> Voice() { return GetAudioGroup(AudioGroupType::Voice); }

inline float GetVolume(AudioGroupType type = AudioGroupType::Master) { return GetAudioGroup(type)->Volume(); }
inline void SetVolume(AudioGroupType type, float volume) { GetAudioGroup(type)->SetVolume(volume); }
inline void SetVolume(float volume) { SetVolume(AudioGroupType::Master, volume); }

void PlayOneShot(const ClipArgument& clip, float volumeScale = 1);
void PlayOneShot(AudioGroupType type, const ClipArgument& clip, float volumeScale = 1);
/// With `judgeRepeat`, a clip that the default agent has only just started is not played again.
void PlayOneShot(AudioGroupType type, const ClipArgument& clip, bool judgeRepeat, float volumeScale);
void PlayOneShot(AudioGroupType type, Ref<Transform> bindTarget, const ClipArgument& clip, float volumeScale = 1);

void Play(const ClipArgument& clip, bool loop, float fadeInTime = 0);
void Play(AudioGroupType type, const ClipArgument& clip, bool loop, float fadeInTime = 0);
void Play(AudioGroupType type, Ref<Transform> bindTarget, const ClipArgument& clip, bool loop, float fadeInTime = 0);

// These reach every agent of the group.
inline void Pause(AudioGroupType type, float fadeOutTime = 0) { GetAudioGroup(type)->Pause(fadeOutTime); }
inline void Pause(float fadeOutTime = 0) { BGM()->Pause(fadeOutTime); }
inline void Resume(AudioGroupType type, float fadeInTime = 0) { GetAudioGroup(type)->Resume(fadeInTime); }
inline void Resume(float fadeInTime = 0) { BGM()->Resume(fadeInTime); }
inline void Stop(AudioGroupType type, float fadeOutTime = 0) { GetAudioGroup(type)->Stop(fadeOutTime); }
inline void Stop(float fadeOutTime = 0) { BGM()->Stop(fadeOutTime); }

inline void Stop(AudioGroupType type, Ref<Transform> bindTarget, float fadeOutTime) {
    GetAudioAgent(type, bindTarget)->Stop(fadeOutTime);
}

}  // namespace Tavo::Media::Audio
