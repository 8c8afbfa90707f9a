/*
 * Forwards the free audio calls to a group or to one of its agents. Clips arrive as ClipArgument,
 * so a path has already been loaded by the time a body runs.
 */
#include "framework/addons/audio/Audio.h"

#include "engine/assets/Resources.h"

namespace Tavo::Media::Audio {

// Also serves the ClipArgument constructors that take a path or an enumeration member.
Shared<AudioClip> GetAudioClip(std::string_view path) { return Resources::Load<AudioClip>(path); }

void PlayOneShot(const ClipArgument& clip, float volumeScale) { PlayOneShot(AudioGroupType::SE, clip, volumeScale); }

void PlayOneShot(AudioGroupType type, const ClipArgument& clip, float volumeScale) {
    GetAudioGroup(type)->PlayOneShot(clip.Clip, volumeScale);
}

void PlayOneShot(AudioGroupType type, const ClipArgument& clip, bool judgeRepeat, float volumeScale) {
    // Without `judgeRepeat` the list is not looked at. Only the default agent's list counts, so a
    // clip started on a bound target does not hold this one back.
    if (!judgeRepeat || !GetAudioGroup(type)->DefaultAudioAgent->PlayClips.Contains(clip.Clip))
        PlayOneShot(type, clip, volumeScale);
}

void PlayOneShot(AudioGroupType type, Ref<Transform> bindTarget, const ClipArgument& clip, float volumeScale) {
    GetAudioAgent(type, bindTarget)->PlayOneShot(clip.Clip, volumeScale);
}

void Play(const ClipArgument& clip, bool loop, float fadeInTime) { Play(AudioGroupType::BGM, clip, loop, fadeInTime); }

// An AudioGroupType does not convert to ClipArgument, which keeps this overload apart from the one
// that starts with a clip.
void Play(AudioGroupType type, const ClipArgument& clip, bool loop, float fadeInTime) {
    GetAudioGroup(type)->Play(clip.Clip, loop, fadeInTime);
}

void Play(AudioGroupType type, Ref<Transform> bindTarget, const ClipArgument& clip, bool loop, float fadeInTime) {
    GetAudioAgent(type, bindTarget)->Play(clip.Clip, loop, fadeInTime);
}

}  // namespace Tavo::Media::Audio
