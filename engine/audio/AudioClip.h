#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Tavo::inline Engine {

/// A sound in memory, loaded from ".wav".
class AudioClip : public Asset {
public:
    /// Samples of one or two channels, interleaved. Throws ArgumentError for any other count, or a rate below 1.
    AudioClip(std::vector<std::int16_t> samples, int channels, int frequency);

    /// Reads 16-bit PCM. Throws FormatError for anything else.
    static Shared<AudioClip> FromWav(std::string_view file);

    const std::vector<std::int16_t>& Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    /// In seconds.
    float Length() const {
        const std::size_t frames = _samples.size() / _channels;  // A partial frame at the end counts for nothing.
        return static_cast<float>(frames) / _frequency;
    }

private:
    std::vector<std::int16_t> _samples;
    int _channels;
    int _frequency;
};

}  // namespace Tavo::inline Engine
