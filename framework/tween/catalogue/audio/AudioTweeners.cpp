#include "framework/tween/catalogue/audio/AudioTweeners.h"

#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"
#include "framework/tween/core/util/InternalExtension.h"

namespace Tavo::Velora {

TweenAudioMixerProperty& TweenAudioMixerProperty::SetProperty(std::string_view name) {
    Property = name;
    return *this;
}

void TweenAudioMixerProperty::Reset() {
    TweenValueFloat<AudioMixer>::Reset();
    Property.clear();
}

void TweenAudioMixerProperty::Describe(TypeBuilder<TweenAudioMixerProperty>& type) {
    type.Base<TweenValueFloat<AudioMixer>>().Field("Property", &TweenAudioMixerProperty::Property);
}

TweenAudioMixerVolume& TweenAudioMixerVolume::SetGroup(std::string_view name) {
    Group = name;
    return *this;
}

float TweenAudioMixerVolume::Value() { return InternalExtension::GetVolume(Target, Group); }

void TweenAudioMixerVolume::SetValue(const float& value) { InternalExtension::SetVolume(Target, Group, value); }

void TweenAudioMixerVolume::Reset() {
    Ranged::Reset();
    Group = std::string("Master");
}

void TweenAudioMixerVolume::Describe(TypeBuilder<TweenAudioMixerVolume>& type) {
    type.Base<TweenValueFloat<AudioMixer>>().Field("Group", &TweenAudioMixerVolume::Group);
}

void RegisterAudioTweeners() {
    // clang-format off
    RegisterTweeners("Audio", {
        {TypeOf<TweenAudioChorusFilterDelay>(), "Delay"},
        {TypeOf<TweenAudioChorusFilterDepth>(), "Depth"},
        {TypeOf<TweenAudioChorusFilterDryMix>(), "Dry Mix"},
        {TypeOf<TweenAudioChorusFilterRate>(), "Rate"},
        {TypeOf<TweenAudioChorusFilterWetMix1>(), "Wet Mix 1"},
        {TypeOf<TweenAudioChorusFilterWetMix2>(), "Wet Mix 2"},
        {TypeOf<TweenAudioChorusFilterWetMix3>(), "Wet Mix 3"},
        {TypeOf<TweenAudioDistortionFilterDistortionLevel>(), "Distortion Level"},
        {TypeOf<TweenAudioEchoFilterDecayRatio>(), "Decay Ratio"},
        {TypeOf<TweenAudioEchoFilterDelay>(), "Delay"},
        {TypeOf<TweenAudioEchoFilterDryMix>(), "Dry Mix"},
        {TypeOf<TweenAudioEchoFilterWetMix>(), "Wet Mix"},
        {TypeOf<TweenAudioHighPassFilterCutoffFrequency>(), "Cutoff Frequency"},
        {TypeOf<TweenAudioHighPassFilterHighpassResonanceQ>(), "Highpass Resonance Q"},
        {TypeOf<TweenAudioLowPassFilterCutoffFrequency>(), "Cutoff Frequency"},
        {TypeOf<TweenAudioLowPassFilterLowpassResonanceQ>(), "Lowpass Resonance Q"},
        {TypeOf<TweenAudioSourcePitch>(), "Pitch"},
        {TypeOf<TweenAudioSourcePriority>(), "Priority"},
        {TypeOf<TweenAudioSourceReverbZoneMix>(), " Reverb Zone Mix"},
        {TypeOf<TweenAudioSourceSpatialBlend>(), "Spatial Blend"},
        {TypeOf<TweenAudioSourceStereoPan>(), "Stereo Pan"},
        {TypeOf<TweenAudioSourceVolume>(), "Volume"},
        {TypeOf<TweenAudioMixerProperty>(), "Property", 0, "Icon/AudioMixer"},
        {TypeOf<TweenAudioMixerVolume>(), "Volume", 0, "Icon/AudioMixer"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
