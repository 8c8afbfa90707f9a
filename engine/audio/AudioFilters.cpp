/*
 * Turns filter settings into band gains and lists the filters' fields for their type descriptions.
 * The two pass filters reduce cutoff and resonance to one gain at a fixed frequency, through a
 * shared response formula. VoiceEffects reads those gains, and the raw fields of the other three
 * filters, when it sets up the device.
 */
#include "engine/audio/AudioFilters.h"

namespace Tavo::inline Engine {
namespace {

constexpr float TrebleFrequency = 5000;
constexpr float BassFrequency = 250;

/// The response of a second-order filter at `ratio` times its cutoff, counted into the band that it stops.
float Response(float ratio, float resonance) {
    // The cap at 1 keeps resonance from boosting the band. At the cutoff the result is the
    // resonance itself, so 0.5 gives 0.5; at twice the cutoff with resonance 1 it is 1 / hypot(-3,
    // 2), about 0.28.
    return std::min(1 / std::hypot(1 - ratio * ratio, ratio / resonance), 1.0f);
}

}  // namespace

float AudioLowPassFilter::TrebleGain() const { return Response(TrebleFrequency / CutoffFrequency, LowpassResonanceQ); }

// The ratio is inverted against the low-pass, since a high-pass stops what lies below its cutoff:
// 500 Hz gives 500 / 250 = 2.
float AudioHighPassFilter::BassGain() const { return Response(CutoffFrequency / BassFrequency, HighpassResonanceQ); }

void AudioLowPassFilter::Describe(TypeBuilder<AudioLowPassFilter>& type) {
    type.Base<Component>()
        .Field("CutoffFrequency", &AudioLowPassFilter::CutoffFrequency)
        .Field("LowpassResonanceQ", &AudioLowPassFilter::LowpassResonanceQ);
}

void AudioHighPassFilter::Describe(TypeBuilder<AudioHighPassFilter>& type) {
    type.Base<Component>()
        .Field("CutoffFrequency", &AudioHighPassFilter::CutoffFrequency)
        .Field("HighpassResonanceQ", &AudioHighPassFilter::HighpassResonanceQ);
}

void AudioEchoFilter::Describe(TypeBuilder<AudioEchoFilter>& type) {
    type.Base<Component>()
        .Field("Delay", &AudioEchoFilter::Delay)
        .Field("DecayRatio", &AudioEchoFilter::DecayRatio)
        .Field("DryMix", &AudioEchoFilter::DryMix)
        .Field("WetMix", &AudioEchoFilter::WetMix);
}

void AudioChorusFilter::Describe(TypeBuilder<AudioChorusFilter>& type) {
    type.Base<Component>()
        .Field("DryMix", &AudioChorusFilter::DryMix)
        .Field("WetMix1", &AudioChorusFilter::WetMix1)
        .Field("WetMix2", &AudioChorusFilter::WetMix2)
        .Field("WetMix3", &AudioChorusFilter::WetMix3)
        .Field("Delay", &AudioChorusFilter::Delay)
        .Field("Rate", &AudioChorusFilter::Rate)
        .Field("Depth", &AudioChorusFilter::Depth);
}

void AudioDistortionFilter::Describe(TypeBuilder<AudioDistortionFilter>& type) {
    type.Base<Component>().Field("DistortionLevel", &AudioDistortionFilter::DistortionLevel);
}

}  // namespace Tavo::inline Engine
