#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"

namespace Tavo::inline Engine {

/// A tree of volume controls. A sound passes through its group and all above it.
class AudioMixer : public Asset {
public:
    struct Bus {
        std::string Name;
        /// Empty for the root. A group is listed after its parent.
        std::string Parent;
        /// The name under which `Volume` is exposed, if it is.
        std::string Parameter;
        /// Decibels; -80 and below is silence.
        float Volume = 0;

        static void Describe(TypeBuilder<Bus>& type);
    };

    List<Bus> Groups;

    /// Nothing for a parameter that is not exposed.
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// False for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float decibels);

    /// The factor by which the group and all above it scale a sound; 1 for an unknown group.
    float GainOf(std::string_view group) const;

    static void Describe(TypeBuilder<AudioMixer>& type);
};

/// Names one group of a mixer, or none.
struct AudioMixerGroup {
    Shared<AudioMixer> Mixer;
    std::string Name;

    float Gain() const { return Mixer ? Mixer->GainOf(Name) : 1; }

    bool operator==(const AudioMixerGroup&) const = default;
    static void Describe(TypeBuilder<AudioMixerGroup>& type);
};

}  // namespace Tavo::inline Engine
