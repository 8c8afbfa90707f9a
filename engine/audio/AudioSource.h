#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

class Voice;
class VoiceEffects;
struct VoiceSettings;

/// Plays its clip, and any number of one-shots over it, as the main camera hears them. Disabling it stops them all.
///
/// It keeps time by the frames' real time, so it behaves the same with no sound device. A changed setting is heard
/// from the end of the frame on.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    Shared<AudioClip> Clip;
    AudioMixerGroup OutputAudioMixerGroup;
    bool PlayOnEnabled = false;
    bool Loop = false;
    bool Mute = false;
    float Volume = 1;
    /// A factor on the speed; at 0 or below the sound holds.
    float Pitch = 1;
    /// -1 for left to 1 for right.
    float PanStereo = 0;
    /// 0 for a sound from nowhere to 1 for one from the object's place.
    float SpatialBlend = 0;
    /// Its volume falls with distance from 1 up to here.
    float MaxDistance = 500;
    float DopplerLevel = 1;
    /// 0 to 256. When the device has no voice left, a sound takes the oldest of those of no lower number.
    int Priority = 128;
    /// Only stored: there are no reverb zones.
    float ReverbZoneMix = 1;

    /// Starts the clip over, or goes on after a pause.
    void Play();
    void Pause() { _isPaused = true; }
    void UnPause() { _isPaused = false; }
    void Stop();
    void PlayOneShot(Shared<AudioClip> clip, float volumeScale = 1);

    /// Whether the clip or a one-shot is under way and not paused.
    bool IsPlaying() const { return !_isPaused && !_sounds.empty(); }
    /// Seconds into the clip. Set while it is stopped, it is where the next Play starts.
    float Time() const;
    void SetTime(float seconds);

    void OnEnabled() override;
    void OnDisabled() override;
    static void UpdateAll();
    static void Describe(TypeBuilder<AudioSource>& type);

private:
    struct Sound;

    void Begin(Shared<AudioClip> clip, float volumeScale, bool isOneShot, float time);
    void Update(float seconds);
    VoiceSettings CurrentSettings();
    void Apply(Sound& sound, VoiceSettings settings) const;

    std::vector<Sound> _sounds;
    std::unique_ptr<VoiceEffects> _effects;
    bool _isPaused = false;
    float _startTime = 0;
    std::optional<float> _lastDistance;
    float _recedingSpeed = 0;
};

}  // namespace Tavo::inline Engine
