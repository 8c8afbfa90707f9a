/*
 * Stores bus volumes as given under their exposed names, and limits them only when GainOf
 * multiplies a group's chain into one factor.
 */
#include "engine/audio/AudioMixer.h"

namespace Tavo::inline Engine {

void AudioMixer::Bus::Describe(TypeBuilder<Bus>& type) {
    type.Field("Name", &Bus::Name)
        .Field("Parent", &Bus::Parent)
        .Field("Parameter", &Bus::Parameter)
        .Field("Volume", &Bus::Volume);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto bus = std::ranges::find(Groups, parameter, &Bus::Parameter);
    // Unexposed buses have an empty Parameter, so an empty name would otherwise match the first of
    // them.
    if (parameter.empty() || bus == Groups.end()) return std::nullopt;
    return bus->Volume;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    if (!GetFloat(parameter)) return false;
    std::ranges::find(Groups, parameter, &Bus::Parameter)->Volume = decibels;
    return true;
}

float AudioMixer::GainOf(std::string_view group) const {
    constexpr float silence = -80;
    constexpr float loudest = 20;
    float gain = 1;
    // One backward pass is enough because parents come before their children: each match switches
    // the search to the parent's name. A group at -20 dB under a root at -6 dB gives 0.1 * 0.5 =
    // 0.05.
    for (int i = Groups.Count(); i-- > 0;) {
        const Bus& bus = Groups[i];
        if (bus.Name != group) continue;
        gain *= bus.Volume > silence ? std::pow(10.0f, std::min(bus.Volume, loudest) / 20) : 0;
        group = bus.Parent;
    }
    return gain;
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) { type.Base<Asset>().Field("Groups", &AudioMixer::Groups); }

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Field("Mixer", &AudioMixerGroup::Mixer).Field("Name", &AudioMixerGroup::Name);
}

}  // namespace Tavo::inline Engine
