/*
 * Ties one sound to a claimed channel by pointer and serial, and leaves the channel alone once the
 * serial no longer matches. The constructor sets only the offset; Apply passes on the settings and
 * starts playback. Destruction stops the source, unless LetRingOut has given it up before.
 */
#include "engine/audio/backend/Voice.h"

namespace Tavo::inline Engine {

Voice::Voice(const AudioClip& clip, float time, int priority) {
    if (const auto& card = SoundCard::Current()) _channel = card->Claim(clip, priority);
    if (!_channel) return;
    _serial = _channel->Serial;
    alSourcef(_channel->Source, AL_SEC_OFFSET, time);
}

Voice& Voice::operator=(Voice&& other) noexcept {
    // Swapping hands the old channel to the other voice, whose destructor stops it.
    std::swap(_channel, other._channel);
    std::swap(_serial, other._serial);
    return *this;
}

Voice::~Voice() {
    if (HasChannel()) alSourceStop(_channel->Source);
    LetRingOut();
}

void Voice::Apply(const VoiceSettings& settings) {
    if (!HasChannel()) return;
    const ALuint source = _channel->Source;
    const Vector3& from = settings.Direction;
    alSourcef(source, AL_GAIN, settings.Gain > 0 ? settings.Gain : 0);
    // OpenAL's default limit of 1 would cut mixer boosts; +20 dB is a gain of 10.
    alSourcef(source, AL_MAX_GAIN, 10);
    alSourcei(source, AL_LOOPING, settings.IsLooping);
    // Straight ahead, a stereo clip keeps its own two channels; for other directions it has to be
    // placed.
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, from == Vector3::Forward() ? AL_AUTO_SOFT : AL_TRUE);
    // OpenAL's listener looks along negative Z by default.
    alSource3f(source, AL_POSITION, from.X, from.Y, -from.Z);
    settings.Effects->Connect(source);

    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (!(settings.Pitch > 0)) return alSourcePause(source);
    alSourcef(source, AL_PITCH, settings.Pitch);
    // Playing a source that already plays would start it over, and a stopped one has reached its
    // end.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source);
}

void Voice::LetRingOut() {
    if (HasChannel()) {
        alSourcei(_channel->Source, AL_LOOPING, AL_FALSE);  // Nobody could stop it any more.
        _channel->IsClaimed = false;
    }
    _channel = nullptr;
}

}  // namespace Tavo::inline Engine
