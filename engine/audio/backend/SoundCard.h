#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/AudioClip.h"

namespace Tavo::inline Engine {

/// An open OpenAL device, with its voices and the clips that it has been given.
class SoundCard {
public:
    static constexpr int EffectSends = 3;

    /// One of the device's sources.
    struct Channel {
        ALuint Source = 0;
        /// Counts up over all channels, so it tells the oldest sound and whether a channel was taken over.
        std::uint64_t Serial = 0;
        int Priority = 0;
        bool IsClaimed = false;
    };

    /// Null while no device is open.
    static std::unique_ptr<SoundCard>& Current();

    /// Takes over the device. Throws IOError when it cannot be used.
    SoundCard(ALCdevice* device, std::vector<ALCint> attributes);
    ~SoundCard();

    ALCdevice* Device() const { return _device; }

    /// A stopped channel with the clip on it; null when all are busy with sounds that matter more.
    Channel* Claim(const AudioClip& clip, int priority);

private:
    ALuint BufferOf(const AudioClip& clip);

    ALCdevice* _device;
    ALCcontext* _context = nullptr;
    std::vector<Channel> _channels;
    std::unordered_map<ObjectId, ALuint> _buffers;
};

}  // namespace Tavo::inline Engine
