/*
 * Drives one audio source and fades its volume. Play, Pause, Resume and Stop all end up in
 * FadeVolume, which either acts at once or starts a routine, with one action to run before the
 * fade and one after it. `_volumeAfterFade` means something only while that routine runs; it lets
 * a new operation find the intended volume instead of one caught halfway.
 */
#include "framework/addons/audio/AudioAgent.h"

#include "framework/addons/audio/Audio.h"
#include "framework/extension/scene/ScriptExtension.h"

namespace Tavo::Media::Audio {
namespace {

// In seconds. Shorter fades count as none, and shorter clips as having no length, which avoids a
// division by zero.
constexpr float Instant = 0.000001f;

// Runs before the callers change anything, so a bad asset leaves the agent as it was.
Shared<AudioClip> ClipOf(const Value& audioAsset) {
    if (audioAsset.IsNull()) throw NullReferenceError("AudioAsset is NULL");
    if (!audioAsset.Is<Shared<AudioClip>>()) throw NullReferenceError("AudioClip is NULL");
    return audioAsset.As<Shared<AudioClip>>();
}

}  // namespace

void AudioAgent::Init(Ref<Audio::AudioGroup> group) {
    PlayClips.Clear();
    AudioGroup = group;
    // A new source, so that nothing of a former target's settings is left.
    DestroyImmediate(GetComponent<Engine::AudioSource>());
    AudioSource = GetSceneObject()->AddComponent<Engine::AudioSource>();
    if (group) AudioSource->OutputAudioMixerGroup = group->AudioMixerGroup;
    ThisTrans = GetTransform();
    // Comes after the new source is in place, because BindTarget writes the spatial blend to it.
    BindTarget(nullptr);
}

void AudioAgent::Reset() {
    AudioGroup = nullptr;
    BindTarget(nullptr);
    AudioSource->OutputAudioMixerGroup = {};
}

void AudioAgent::BindTarget(Ref<Object> target) {
    Target = target.As<Transform>();
    TargetSceneObject = Target ? Target->GetSceneObject() : nullptr;
    // Kept apart from `Target`, which turns null when the target is destroyed. OnFrame can so tell
    // a lost target from none at all.
    IsAttaching = Target != nullptr;
    SetSpatialBlend(IsAttaching ? 1 : 0);
}

void AudioAgent::OnFrame() {
    if (!IsAttaching) return;
    if (Target && TargetSceneObject->ActiveSelf())
        ThisTrans->SetPosition(Target->Position());
    else
        AudioGroup->ReleaseAudioAgent(this);
}

float AudioAgent::VolumeInGroup() const { return AudioGroup->Volume(); }

// Changes the volume of the whole group, not just of this agent.
void AudioAgent::SetVolumeInGroup(float volume) { AudioGroup->SetVolume(Mathf::Clamp01(volume)); }

float AudioAgent::NormalizedTime() const { return Length() < Instant ? 0 : Time() / Length(); }

void AudioAgent::Play(const Value& audioAsset, bool loop, float fadeInTime) {
    AudioSource->Clip = ClipOf(audioAsset);
    Play(loop, fadeInTime);
}

void AudioAgent::PlayOneShot(const Value& audioAsset, float volumeScale) {
    const Shared<AudioClip> clip = ClipOf(audioAsset);
    AudioSource->PlayOneShot(clip, volumeScale);
    // Each start adds an entry of its own and later removes one. With a multiple of 0.5, a clip of
    // 2 seconds is listed for 1 second.
    PlayClips.Add(clip);
    Extension::ExecuteDelay(
        this, [this, clip] { PlayClips.Remove(clip); }, clip->Length() * Audio::ClipLengthMultiple);
}

void AudioAgent::Play(bool loop, float fadeInTime) {
    SetLoop(loop);
    // With a fade the volume ends at 1; without one, FadeVolume puts back what was set before.
    FadeVolume({AudioSource, &Engine::AudioSource::Play}, nullptr, fadeInTime, 0, 1);
}

void AudioAgent::Pause(float fadeOutTime) { FadeOut(&Engine::AudioSource::Pause, fadeOutTime); }

void AudioAgent::Resume(float fadeInTime) {
    FadeVolume({AudioSource, &Engine::AudioSource::UnPause}, nullptr, fadeInTime, 0, 1);
}

void AudioAgent::Stop(float fadeOutTime) { FadeOut(&Engine::AudioSource::Stop, fadeOutTime); }

void AudioAgent::FadeOut(void (Engine::AudioSource::*end)(), float fadeOutTime) {
    // The volume comes back once the sound has ended, or whatever plays next would be silent.
    const float restored = _fadeVolumeRoutine.IsRunning() ? _volumeAfterFade : Volume();
    // The source is halted before the volume returns, or the end of the sound would be heard at
    // full volume.
    const auto finish = [this, end, restored] {
        ((*AudioSource).*end)();
        SetVolume(restored);
    };
    FadeVolume(nullptr, finish, fadeOutTime, Volume(), 0);
    // Has to follow FadeVolume, which has just stored the fade's target of 0. A second Stop during
    // the fade would otherwise restore silence.
    _volumeAfterFade = restored;
}

void AudioAgent::FadeVolume(Action before, Action after, float fadeTime, float fromVolume, float toVolume) {
    // Read before the old routine is stopped, since afterwards IsRunning no longer tells that the
    // volume is in mid-fade. A fade-in to 1 that is cut off at 0.3 settles at 1.
    const float settled = _fadeVolumeRoutine.IsRunning() ? _volumeAfterFade : Volume();
    StopRoutine(_fadeVolumeRoutine);
    if (fadeTime < Instant) {
        if (before) before();
        SetVolume(toVolume);
        if (after) after();
        SetVolume(settled);
    } else {
        _volumeAfterFade = toVolume;
        _fadeVolumeRoutine = StartRoutine(FadeVolumeRoutine(before, after, fadeTime, fromVolume, toVolume));
    }
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine AudioAgent::FadeVolumeRoutine(Action before, Action after, float fadeTime, float fromVolume, float toVolume) {
    if (before) before();
    // With a fade of 1 second and frames of 0.4, a fade-in goes through 0.4 and 0.8 to 1. While
    // game time stands still, so does the fade.
    for (float timer = 0; timer < fadeTime;) {
        timer += Time::DeltaTime();
        SetVolume(Mathf::Lerp(fromVolume, toVolume, timer / fadeTime));
        co_await NextFrame();
    }
    // Sets the exact end value, whatever rounding the steps left, before `after` runs.
    SetVolume(toVolume);
    if (after) after();
}

void AudioAgent::Describe(TypeBuilder<AudioAgent>& type) { type.Base<Script>(); }

}  // namespace Tavo::Media::Audio
