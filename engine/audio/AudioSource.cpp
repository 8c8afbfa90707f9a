/*
 * Keeps a list of running sounds per source and advances them by frame time, while a Voice plays
 * each on the device. Play, PlayOneShot and SetTime add or replace entries; the next Update
 * computes the shared settings, drops finished sounds, applies the settings to the rest and then
 * moves their time on. At most one entry, the main sound, is not a one-shot. The clock does not
 * depend on the device, so sounds end on time even when their voice is silent.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/backend/Voice.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/frame/EnabledComponents.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {
namespace {

constexpr float SpeedOfSound = 343;

EnabledComponents<AudioSource> sources;

/// Where the object is, as the listener faces.
Vector3 SeenFromListener(const Transform& transform) {
    const auto listener = Camera::Main();
    if (!listener) return transform.Position();
    return listener->GetTransform()->InverseTransformDirection(transform.Position() -
                                                               listener->GetTransform()->Position());
}

}  // namespace

struct AudioSource::Sound {
    Shared<AudioClip> Clip;
    float VolumeScale;
    bool IsOneShot;
    float Time;
    Voice Output;
};

// Defined here because Sound and VoiceEffects are incomplete types in the header.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    // Goes on only if the clip is still among the held sounds; one assigned during the pause
    // starts from _startTime instead.
    if (std::exchange(_isPaused, false) && std::ranges::count(_sounds, Clip, &Sound::Clip) > 0) return;
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.IsOneShot; });
    Begin(Clip, 1, false, std::exchange(_startTime, 0));
}

void AudioSource::Stop() {
    _sounds.clear();
    _isPaused = false;
    _startTime = 0;
}

void AudioSource::PlayOneShot(Shared<AudioClip> clip, float volumeScale) {
    // With nothing held, a leftover pause would keep the new sound waiting at pitch 0.
    if (_sounds.empty()) _isPaused = false;
    Begin(std::move(clip), volumeScale, true, 0);
}

void AudioSource::Begin(Shared<AudioClip> clip, float volumeScale, bool isOneShot, float time) {
    if (!clip || clip->Length() <= 0 || !IsActiveAndEnabled()) return;
    _sounds.push_back({clip, volumeScale, isOneShot, time, Voice(*clip, time, Priority)});
}

float AudioSource::Time() const {
    const auto main = std::ranges::find(_sounds, false, &Sound::IsOneShot);
    return main == _sounds.end() ? _startTime : main->Time;
}

void AudioSource::SetTime(float seconds) {
    _startTime = seconds > 0 ? seconds : 0;
    // A voice takes its offset only when built, so the main sound is replaced by one at the new
    // time. With none running, _startTime waits for Play.
    if (std::erase_if(_sounds, [](const Sound& sound) { return !sound.IsOneShot; }) > 0)
        Begin(Clip, 1, false, std::exchange(_startTime, 0));
}

VoiceSettings AudioSource::CurrentSettings() {
    const float blend = Mathf::Clamp01(SpatialBlend);
    const float pan = Mathf::Clamp(PanStereo, -1.0f, 1.0f);
    const Vector3 place = blend > 0 ? SeenFromListener(*GetTransform()) : Vector3::Zero();
    // Full volume within a distance of 1, a tenth at 10, and constant from MaxDistance on: 1 / 500
    // = 0.002 by default.
    const float falloff = 1 / std::max(std::min(place.Magnitude(), MaxDistance), 1.0f);
    // Receding at 34.3 per second gives 343 / 377.3, about 0.91. The lower bound keeps the divisor
    // positive and caps the rise at 4.
    const float doppler =
        SpeedOfSound / std::max(SpeedOfSound + _recedingSpeed * DopplerLevel * blend, SpeedOfSound / 4);

    VoiceSettings settings;
    settings.Gain = Mute ? 0 : Mathf::Clamp01(Volume) * OutputAudioMixerGroup.Gain() * Mathf::Lerp(1, falloff, blend);
    settings.Pitch = _isPaused ? 0 : Pitch * doppler;
    // The pan lies on the front half of a unit circle: 0.6 gives (0.6, 0, 0.8), and 0 gives
    // straight ahead.
    settings.Direction = Vector3::Lerp({pan, 0, std::sqrt(1 - pan * pan)}, place.Normalized(), blend);
    if (!_effects) _effects = std::make_unique<VoiceEffects>();
    _effects->Follow(*this);
    settings.Effects = _effects.get();
    return settings;
}

// Takes the settings by value, so one sound's scale does not carry over to the next.
void AudioSource::Apply(Sound& sound, VoiceSettings settings) const {
    settings.Gain *= sound.VolumeScale;
    settings.IsLooping = Loop && !sound.IsOneShot;
    sound.Output.Apply(settings);
}

void AudioSource::Update(float seconds) {
    // Forgetting the distance keeps a move made in silence from counting as speed at the next
    // start.
    if (_sounds.empty()) return _lastDistance.reset();
    const float distance = SpatialBlend > 0 ? SeenFromListener(*GetTransform()).Magnitude() : 0;
    _recedingSpeed = _lastDistance && seconds > 0 ? (distance - *_lastDistance) / seconds : 0;
    _lastDistance = distance;

    const VoiceSettings settings = CurrentSettings();
    std::erase_if(_sounds, [&](Sound& sound) {
        const float length = sound.Clip->Length();
        if (Loop && !sound.IsOneShot) sound.Time = Mathf::Repeat(sound.Time, length);
        // Must come before the erase, since a Voice that still holds its channel stops it on
        // destruction.
        if (sound.Time >= length) sound.Output.LetRingOut();
        return sound.Time >= length;
    });
    for (Sound& sound : _sounds) {
        Apply(sound, settings);
        // Counts in clip seconds: 0.02 s at pitch 1.5 adds 0.03, and a paused sound stands still.
        if (settings.Pitch > 0) sound.Time += seconds * settings.Pitch;
    }
}

void AudioSource::OnEnabled() {
    sources.Add(*this);
    if (PlayOnEnabled) Play();
}

void AudioSource::OnDisabled() {
    sources.Remove(*this);
    Stop();
}

void AudioSource::UpdateAll() {
    sources.ForEach([](AudioSource& source) { source.Update(Time::UnscaledDeltaTime()); });
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Base<Component>()
        .Field("Clip", &AudioSource::Clip)
        .Field("OutputAudioMixerGroup", &AudioSource::OutputAudioMixerGroup)
        .Field("PlayOnEnabled", &AudioSource::PlayOnEnabled)
        .Field("Loop", &AudioSource::Loop)
        .Field("Mute", &AudioSource::Mute)
        .Field("Volume", &AudioSource::Volume)
        .Field("Pitch", &AudioSource::Pitch)
        .Field("PanStereo", &AudioSource::PanStereo)
        .Field("SpatialBlend", &AudioSource::SpatialBlend)
        .Field("MaxDistance", &AudioSource::MaxDistance)
        .Field("DopplerLevel", &AudioSource::DopplerLevel)
        .Field("Priority", &AudioSource::Priority)
        .Field("ReverbZoneMix", &AudioSource::ReverbZoneMix)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace Tavo::inline Engine
