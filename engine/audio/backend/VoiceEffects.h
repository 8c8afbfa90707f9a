#pragma once

#include <array>

#include "engine/audio/backend/SoundCard.h"
#include "engine/scene/SceneNode.h"

namespace Tavo::inline Engine {

/// The filter components of one object, as the device's filter and effects.
class VoiceEffects {
public:
    VoiceEffects() = default;
    VoiceEffects(const VoiceEffects&) = delete;
    ~VoiceEffects();

    /// Takes on the settings of the object's enabled filters.
    void Follow(const SceneNode& object);
    void Connect(ALuint source) const;

private:
    struct Send {
        ALuint Slot = 0;
        ALuint Effect = 0;
        bool IsUsed = false;
    };

    static void Use(Send& send, ALenum type, float gain, std::initializer_list<std::pair<ALenum, float>> parameters);

    ALuint _directFilter = 0;
    std::array<Send, SoundCard::EffectSends> _sends;
};

}  // namespace Tavo::inline Engine
