#pragma once

#include "engine/audio/backend/VoiceEffects.h"
#include "engine/base/maths/Vector3.h"

namespace Tavo::inline Engine {

struct VoiceSettings {
    float Gain = 1;
    /// At 0 or below the voice holds.
    float Pitch = 1;
    /// Where it comes from, as the listener faces.
    Vector3 Direction = Vector3::Forward();
    bool IsLooping = false;
    const VoiceEffects* Effects = nullptr;
};

/// One sound on the device, which stops when this goes. It is silent with no device, or once its channel is taken.
class Voice {
public:
    /// It starts at the first `Apply`.
    Voice(const AudioClip& clip, float time, int priority);
    Voice(Voice&& other) noexcept { *this = std::move(other); }
    Voice& operator=(Voice&& other) noexcept;
    ~Voice();

    void Apply(const VoiceSettings& settings);
    /// Gives the channel up but lets it play to its end: the device runs a little behind the frames.
    void LetRingOut();

private:
    bool HasChannel() const { return SoundCard::Current() && _channel && _channel->Serial == _serial; }

    SoundCard::Channel* _channel = nullptr;
    std::uint64_t _serial = 0;
};

}  // namespace Tavo::inline Engine
