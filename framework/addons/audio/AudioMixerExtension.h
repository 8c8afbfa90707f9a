#pragma once

#include "engine/audio/AudioMixer.h"

/// A mixer group's volume as a linear factor.
namespace Tavo::Media::Audio::AudioMixerExtension {

inline constexpr float AudioMixerMinVolume = -80;
inline constexpr float AudioMixerMaxVolume = 0;

/// 1 when the mixer does not expose the group's volume. Silence reads back as 0.0001.
float GetVolume(const Shared<AudioMixer>& mixer, const std::string& groupName);
Shared<AudioMixer> SetVolume(Shared<AudioMixer> mixer, const std::string& groupName, float linearVolume);

}  // namespace Tavo::Media::Audio::AudioMixerExtension
