#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/object/Delegate.h"
#include "engine/scene/Script.h"

namespace Tavo::Media::Audio {

class AudioGroup;

/// One audio source of a group, with fades. Bound to a target it follows that, and goes back to its group's pool when
/// the target is deactivated or destroyed.
///
/// Fade times are game time. An operation without a fade leaves the volume as it was.
class AudioAgent : public Script {
public:
    Ref<Engine::AudioSource> AudioSource;
    Ref<Audio::AudioGroup> AudioGroup;
    Ref<Transform> ThisTrans;
    Ref<Transform> Target;
    Ref<SceneObject> TargetSceneObject;
    bool IsAttaching = false;
    /// The clips that were lately started as one-shots.
    List<Shared<AudioClip>> PlayClips;

    void Init(Ref<Audio::AudioGroup> group);
    void Reset();
    /// Anything but a transform leaves it unbound.
    void BindTarget(Ref<Object> target);

    float Volume() const { return AudioSource->Volume; }
    void SetVolume(float volume) { AudioSource->Volume = Mathf::Clamp01(volume); }
    float VolumeInGroup() const;
    void SetVolumeInGroup(float volume);
    float Time() const { return AudioSource->Time(); }
    void SetTime(float seconds) { AudioSource->SetTime(seconds); }
    bool Mute() const { return AudioSource->Mute; }
    void SetMute(bool mute) { AudioSource->Mute = mute; }
    bool Loop() const { return AudioSource->Loop; }
    void SetLoop(bool loop) { AudioSource->Loop = loop; }
    int Priority() const { return AudioSource->Priority; }
    void SetPriority(int priority) { AudioSource->Priority = priority; }
    float Pitch() const { return AudioSource->Pitch; }
    void SetPitch(float pitch) { AudioSource->Pitch = pitch; }
    float PanStereo() const { return AudioSource->PanStereo; }
    void SetPanStereo(float pan) { AudioSource->PanStereo = pan; }
    float SpatialBlend() const { return AudioSource->SpatialBlend; }
    void SetSpatialBlend(float blend) { AudioSource->SpatialBlend = blend; }
    float MaxDistance() const { return AudioSource->MaxDistance; }
    void SetMaxDistance(float distance) { AudioSource->MaxDistance = distance; }
    float DopplerLevel() const { return AudioSource->DopplerLevel; }
    void SetDopplerLevel(float level) { AudioSource->DopplerLevel = level; }
    bool IsPlaying() const { return AudioSource->IsPlaying(); }
    float Length() const { return AudioSource->Clip ? AudioSource->Clip->Length() : 0; }
    float NormalizedTime() const;

    /// Both throw NullReferenceError for an asset that is null or no clip.
    void Play(const Value& audioAsset, bool loop, float fadeInTime);
    void PlayOneShot(const Value& audioAsset, float volumeScale = 1);

    void Play(bool loop, float fadeInTime);
    void Pause(float fadeOutTime = 0);
    void Resume(float fadeInTime = 0);
    void Stop(float fadeOutTime = 0);

    /// Replaces a fade that is under way, whose `after` then never runs.
    void FadeVolume(Action before, Action after, float fadeTime, float fromVolume, float toVolume);

    void OnFrame() override;
    static void Describe(TypeBuilder<AudioAgent>& type);

private:
    Routine FadeVolumeRoutine(Action before, Action after, float fadeTime, float fromVolume, float toVolume);
    void FadeOut(void (Engine::AudioSource::*end)(), float fadeOutTime);

    RoutineHandle _fadeVolumeRoutine;
    /// What the running fade leaves the volume at.
    float _volumeAfterFade = 1;
};

}  // namespace Tavo::Media::Audio
