/*
 * Owns the device's context, a fixed pool of sources and one buffer per clip. Claim gives a sound
 * an idle source, or else the least important busy one, and marks it with a fresh serial. A Voice
 * compares that serial to notice that its channel has gone to another sound.
 */
#include "engine/audio/backend/SoundCard.h"

namespace Tavo::inline Engine {
namespace {

constexpr int ChannelCount = 48;

std::uint64_t lastSerial = 0;

bool IsIdle(const SoundCard::Channel& channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel.Source, AL_SOURCE_STATE, &state);
    // A released channel that still rings out is not idle until it ends.
    return !channel.IsClaimed && state != AL_PLAYING;
}

}  // namespace

std::unique_ptr<SoundCard>& SoundCard::Current() {
    static std::unique_ptr<SoundCard> current;
    return current;
}

SoundCard::SoundCard(ALCdevice* device, std::vector<ALCint> attributes) : _device(device), _channels(ChannelCount) {
    // The zero ends the list, so the caller's attributes must come without one.
    attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, EffectSends, 0});
    if (device) _context = alcCreateContext(device, attributes.data());
    if (!_context) {
        // The destructor does not run when the constructor throws, so the device is closed here.
        if (device) alcCloseDevice(device);
        throw IOError("There is no sound device.");
    }
    alcMakeContextCurrent(_context);
    alDistanceModel(AL_NONE);
    for (Channel& channel : _channels) alGenSources(1, &channel.Source);
}

SoundCard::~SoundCard() {
    // Sources go first, as OpenAL refuses to delete a buffer that is still attached to one.
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.Source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

SoundCard::Channel* SoundCard::Claim(const AudioClip& clip, int priority) {
    auto channel = std::ranges::find_if(_channels, IsIdle);
    if (channel == _channels.end()) {
        // Picks the highest priority number, then the lowest serial: of 128 with serial 9, 128
        // with serial 5 and 64 with serial 2, it takes serial 5.
        channel = std::ranges::min_element(_channels, {},
                                           [](const Channel& busy) { return std::pair(-busy.Priority, busy.Serial); });
        if (channel->Priority < priority) return nullptr;
    }
    *channel = {channel->Source, ++lastSerial, priority, true};
    // Returns the source to its initial state: a playing one would refuse the new buffer, and
    // Voice::Apply starts only initial or paused ones.
    alSourceRewind(channel->Source);
    alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    return &*channel;
}

ALuint SoundCard::BufferOf(const AudioClip& clip) {
    ALuint& buffer = _buffers[clip.Identity()];
    if (buffer != 0) return buffer;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples().data(),
                 static_cast<ALsizei>(clip.Samples().size() * sizeof(std::int16_t)), clip.Frequency());
    return buffer;
}

}  // namespace Tavo::inline Engine
