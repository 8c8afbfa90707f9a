/*
 * Converts between the mixer's decibels and linear volume, using the parameter named after the
 * group.
 */
#include "framework/addons/audio/AudioMixerExtension.h"

namespace Tavo::Media::Audio::AudioMixerExtension {

float GetVolume(const Shared<AudioMixer>& mixer, const std::string& groupName) {
    // A level of -20 dB gives 0.1; a missing parameter counts as 0 dB and gives 1.
    return std::pow(10.0f, mixer->GetFloat(groupName + "Volume").value_or(AudioMixerMaxVolume) / 20);
}

Shared<AudioMixer> SetVolume(Shared<AudioMixer> mixer, const std::string& groupName, float linearVolume) {
    // Zero and below have no usable logarithm and become -80 dB; 0.5 becomes about -6 dB.
    mixer->SetFloat(groupName + "Volume", linearVolume > 0 ? 20 * std::log10(linearVolume) : AudioMixerMinVolume);
    return mixer;
}

}  // namespace Tavo::Media::Audio::AudioMixerExtension
