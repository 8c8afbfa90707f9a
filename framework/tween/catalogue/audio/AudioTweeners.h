#pragma once

#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/kinds/Ranged.h"

namespace Tavo::Velora {

struct TweenAudioChorusFilterDelay
    : Ranged<BoundTweener<AudioChorusFilter, &AudioChorusFilter::Delay>, Between{0.1f, 100.0f}> {};
struct TweenAudioChorusFilterDepth : UnitRange<BoundTweener<AudioChorusFilter, &AudioChorusFilter::Depth>> {};
struct TweenAudioChorusFilterDryMix : UnitRange<BoundTweener<AudioChorusFilter, &AudioChorusFilter::DryMix>> {};
struct TweenAudioChorusFilterRate
    : Ranged<BoundTweener<AudioChorusFilter, &AudioChorusFilter::Rate>, Between{0.0f, 20.0f}> {};
struct TweenAudioChorusFilterWetMix1 : UnitRange<BoundTweener<AudioChorusFilter, &AudioChorusFilter::WetMix1>> {};
struct TweenAudioChorusFilterWetMix2 : UnitRange<BoundTweener<AudioChorusFilter, &AudioChorusFilter::WetMix2>> {};
struct TweenAudioChorusFilterWetMix3 : UnitRange<BoundTweener<AudioChorusFilter, &AudioChorusFilter::WetMix3>> {};
struct TweenAudioDistortionFilterDistortionLevel
    : UnitRange<BoundTweener<AudioDistortionFilter, &AudioDistortionFilter::DistortionLevel>> {};
struct TweenAudioEchoFilterDecayRatio : UnitRange<BoundTweener<AudioEchoFilter, &AudioEchoFilter::DecayRatio>> {};
struct TweenAudioEchoFilterDelay
    : Ranged<BoundTweener<AudioEchoFilter, &AudioEchoFilter::Delay>, Between{10.0f, 500.0f}> {};
struct TweenAudioEchoFilterDryMix : UnitRange<BoundTweener<AudioEchoFilter, &AudioEchoFilter::DryMix>> {};
struct TweenAudioEchoFilterWetMix : UnitRange<BoundTweener<AudioEchoFilter, &AudioEchoFilter::WetMix>> {};
struct TweenAudioHighPassFilterCutoffFrequency
    : Ranged<BoundTweener<AudioHighPassFilter, &AudioHighPassFilter::CutoffFrequency>, Between{10.0f, 22000.0f}> {};
struct TweenAudioHighPassFilterHighpassResonanceQ
    : Ranged<BoundTweener<AudioHighPassFilter, &AudioHighPassFilter::HighpassResonanceQ>, Between{1.0f, 10.0f}> {};
struct TweenAudioLowPassFilterCutoffFrequency
    : Ranged<BoundTweener<AudioLowPassFilter, &AudioLowPassFilter::CutoffFrequency>, Between{10.0f, 22000.0f}> {};
struct TweenAudioLowPassFilterLowpassResonanceQ
    : Ranged<BoundTweener<AudioLowPassFilter, &AudioLowPassFilter::LowpassResonanceQ>, Between{1.0f, 10.0f}> {};
struct TweenAudioSourcePitch : Ranged<BoundTweener<AudioSource, &AudioSource::Pitch>, Between{-3.0f, 3.0f}> {};
struct TweenAudioSourcePriority : Ranged<BoundTweener<AudioSource, &AudioSource::Priority>, Between{0, 256}> {};
struct TweenAudioSourceReverbZoneMix
    : Ranged<BoundTweener<AudioSource, &AudioSource::ReverbZoneMix>, Between{0.0f, 1.1f}> {};
struct TweenAudioSourceSpatialBlend : BoundTweener<AudioSource, &AudioSource::SpatialBlend> {};
struct TweenAudioSourceStereoPan : Ranged<BoundTweener<AudioSource, &AudioSource::PanStereo>, Between{-1.0f, 1.0f}> {};
struct TweenAudioSourceVolume : UnitRange<BoundTweener<AudioSource, &AudioSource::Volume>> {};

/// An exposed parameter, in its own unit. One that is not exposed reads 0.
struct TweenAudioMixerProperty : TweenValueFloat<AudioMixer> {
    std::string Property;

    TweenAudioMixerProperty& SetProperty(std::string_view name);
    float Value() override { return Target->GetFloat(Property).value_or(0); }
    void SetValue(const float& value) override { Target->SetFloat(Property, value); }
    void Reset() override;

    static void Describe(TypeBuilder<TweenAudioMixerProperty>& type);
};

/// A group's volume from 0 to 1, through the parameter that is exposed as the group's name followed by "Volume".
struct TweenAudioMixerVolume : Ranged<TweenValueFloat<AudioMixer>, Between{-80.0f, 20.0f}> {
    std::string Group;  ///< "Master" after `Reset`.

    TweenAudioMixerVolume& SetGroup(std::string_view name);
    float Value() override;
    void SetValue(const float& value) override;
    void Reset() override;

    static void Describe(TypeBuilder<TweenAudioMixerVolume>& type);
};

TAVO_TWEEN_FACTORY(TweenAudioChorusFilterDelay, Delay, AudioChorusFilterExtension, TweenDelay)
TAVO_TWEEN_FACTORY(TweenAudioChorusFilterDepth, Depth, AudioChorusFilterExtension, TweenDepth)
TAVO_TWEEN_FACTORY(TweenAudioChorusFilterDryMix, DryMix, AudioChorusFilterExtension, TweenDryMix)
TAVO_TWEEN_FACTORY(TweenAudioChorusFilterRate, Rate, AudioChorusFilterExtension, TweenRate)
TAVO_TWEEN_FACTORY(TweenAudioChorusFilterWetMix1, WetMix1, AudioChorusFilterExtension, TweenWetMix1)
TAVO_TWEEN_FACTORY(TweenAudioChorusFilterWetMix2, WetMix2, AudioChorusFilterExtension, TweenWetMix2)
TAVO_TWEEN_FACTORY(TweenAudioChorusFilterWetMix3, WetMix3, AudioChorusFilterExtension, TweenWetMix3)
TAVO_TWEEN_FACTORY(TweenAudioDistortionFilterDistortionLevel, DistortionLevel, AudioDistortionFilterExtension,
                   TweenDistortionLevel)
TAVO_TWEEN_FACTORY(TweenAudioEchoFilterDecayRatio, DecayRatio, AudioEchoFilterExtension, TweenDecayRatio)
TAVO_TWEEN_FACTORY(TweenAudioEchoFilterDelay, Delay, AudioEchoFilterExtension, TweenDelay)
TAVO_TWEEN_FACTORY(TweenAudioEchoFilterDryMix, DryMix, AudioEchoFilterExtension, TweenDryMix)
TAVO_TWEEN_FACTORY(TweenAudioEchoFilterWetMix, WetMix, AudioEchoFilterExtension, TweenWetMix)
TAVO_TWEEN_FACTORY(TweenAudioHighPassFilterCutoffFrequency, CutoffFrequency, AudioHighPassFilterExtension,
                   TweenCutoffFrequency)
TAVO_TWEEN_FACTORY(TweenAudioHighPassFilterHighpassResonanceQ, HighpassResonanceQ, AudioHighPassFilterExtension,
                   TweenHighpassResonanceQ)
TAVO_TWEEN_FACTORY(TweenAudioLowPassFilterCutoffFrequency, CutoffFrequency, AudioLowPassFilterExtension,
                   TweenCutoffFrequency)
TAVO_TWEEN_FACTORY(TweenAudioLowPassFilterLowpassResonanceQ, LowpassResonanceQ, AudioLowPassFilterExtension,
                   TweenLowpassResonanceQ)
TAVO_TWEEN_FACTORY(TweenAudioSourcePitch, Pitch, AudioSourceExtension, TweenPitch)
TAVO_TWEEN_FACTORY(TweenAudioSourcePriority, Priority, AudioSourceExtension, TweenPriority)
TAVO_TWEEN_FACTORY(TweenAudioSourceReverbZoneMix, ReverbZoneMix, AudioSourceExtension, TweenReverbZoneMix)
TAVO_TWEEN_FACTORY(TweenAudioSourceSpatialBlend, SpatialBlend, AudioSourceExtension, TweenSpatialBlend)
TAVO_TWEEN_FACTORY(TweenAudioSourceStereoPan, StereoPan, AudioSourceExtension, TweenStereoPan)
TAVO_TWEEN_FACTORY(TweenAudioSourceVolume, Volume, AudioSourceExtension, TweenVolume)
TAVO_TWEEN_FACTORY_WITH(TweenAudioMixerProperty, Property, AudioMixerExtension, TweenProperty,
                        (std::string_view propertyName), (), tweener.SetProperty(propertyName))
TAVO_TWEEN_FACTORY(TweenAudioMixerVolume, Volume, AudioMixerExtension, TweenVolume)
TAVO_TWEEN_FACTORY_WITH(TweenAudioMixerVolume, Volume, AudioMixerExtension, TweenVolume, (std::string_view group), (),
                        tweener.SetGroup(group))

}  // namespace Tavo::Velora
