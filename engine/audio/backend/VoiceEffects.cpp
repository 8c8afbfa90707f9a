/*
 * Translates an object's enabled filter components into OpenAL filter and effect objects. Follow
 * must run before Connect: it updates the direct filter and up to three sends, and Connect
 * attaches them to a source. Echo, chorus and distortion each have a fixed send, while the two
 * pass filters share the direct filter with the dry level.
 */
#include "engine/audio/backend/VoiceEffects.h"

#include "engine/audio/AudioFilters.h"
#include "engine/base/maths/Mathf.h"

namespace Tavo::inline Engine {
namespace {

template <class TFilter>
const TFilter* EnabledOn(const SceneNode& object) {
    const TFilter* filter = object.GetComponent<TFilter>().Get();
    return filter && filter->Enabled() ? filter : nullptr;
}

}  // namespace

VoiceEffects::~VoiceEffects() {
    // With the card gone, its context has taken these objects with it.
    if (!SoundCard::Current()) return;
    alDeleteFilters(1, &_directFilter);
    for (const Send& send : _sends) {
        if (send.Slot == 0) continue;
        alDeleteAuxiliaryEffectSlots(1, &send.Slot);
        alDeleteEffects(1, &send.Effect);
    }
}

void VoiceEffects::Use(Send& send, ALenum type, float gain,
                       std::initializer_list<std::pair<ALenum, float>> parameters) {
    // The type is set only on creation, so a send must be used with the same one each time.
    if (send.Slot == 0) {
        alGenAuxiliaryEffectSlots(1, &send.Slot);
        alGenEffects(1, &send.Effect);
        alEffecti(send.Effect, AL_EFFECT_TYPE, type);
    }
    for (const auto& [parameter, value] : parameters) alEffectf(send.Effect, parameter, value);
    // A slot copies the effect when it is attached, so changed parameters reach it only by
    // attaching again.
    alAuxiliaryEffectSloti(send.Slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(send.Effect));
    alAuxiliaryEffectSlotf(send.Slot, AL_EFFECTSLOT_GAIN, Mathf::Clamp01(gain));
    send.IsUsed = true;
}

void VoiceEffects::Follow(const SceneNode& object) {
    if (!SoundCard::Current()) return;
    using Mathf::Clamp, Mathf::Clamp01;
    // The send of a filter that was removed or disabled stays unused, but keeps its slot for
    // later.
    for (Send& send : _sends) send.IsUsed = false;
    float dry = 1;

    if (const auto* echo = EnabledOn<AudioEchoFilter>(object)) {
        dry *= Clamp01(echo->DryMix);
        // Milliseconds become seconds: 200 gives 0.2, and 300 is held to 0.207.
        Use(_sends[0], AL_EFFECT_ECHO, echo->WetMix,
            {{AL_ECHO_DELAY, Clamp(echo->Delay / 1000, 0.0f, AL_ECHO_MAX_DELAY)},
             {AL_ECHO_LRDELAY, 0},
             {AL_ECHO_FEEDBACK, Clamp01(echo->DecayRatio)}});
    }
    if (const auto* chorus = EnabledOn<AudioChorusFilter>(object)) {
        dry *= Clamp01(chorus->DryMix);
        Use(_sends[1], AL_EFFECT_CHORUS, (chorus->WetMix1 + chorus->WetMix2 + chorus->WetMix3) / 3,
            {{AL_CHORUS_DELAY, Clamp(chorus->Delay / 1000, 0.0f, AL_CHORUS_MAX_DELAY)},
             {AL_CHORUS_RATE, Clamp(chorus->Rate, 0.0f, AL_CHORUS_MAX_RATE)},
             {AL_CHORUS_DEPTH, Clamp01(chorus->Depth)}});
    }
    if (const auto* distortion = EnabledOn<AudioDistortionFilter>(object)) {
        const float level = Clamp01(distortion->DistortionLevel);
        // The dry factors multiply: a chorus DryMix of 0.5 and a distortion level of 0.5 leave
        // 0.25.
        dry *= 1 - level;
        Use(_sends[2], AL_EFFECT_DISTORTION, level, {{AL_DISTORTION_EDGE, level}, {AL_DISTORTION_GAIN, 0.5f}});
    }

    if (_directFilter == 0) {
        alGenFilters(1, &_directFilter);
        // A source takes a single direct filter, and a band-pass has a gain for each end, so it
        // can serve both pass filters.
        alFilteri(_directFilter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
    }
    const auto* lowPass = EnabledOn<AudioLowPassFilter>(object);
    const auto* highPass = EnabledOn<AudioHighPassFilter>(object);
    alFilterf(_directFilter, AL_BANDPASS_GAIN, dry);
    alFilterf(_directFilter, AL_BANDPASS_GAINHF, lowPass ? lowPass->TrebleGain() : 1);
    alFilterf(_directFilter, AL_BANDPASS_GAINLF, highPass ? highPass->BassGain() : 1);
}

void VoiceEffects::Connect(ALuint source) const {
    // The source copies the filter's values here, so it must be attached again after each Follow.
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(_directFilter));
    // Slot 0 disconnects a send that is not in use.
    for (int index = 0; const Send& send : _sends)
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, send.IsUsed ? static_cast<ALint>(send.Slot) : 0, index++,
                   AL_FILTER_NULL);
}

}  // namespace Tavo::inline Engine
