/*
 * Hands out one agent for each transform and plays, pauses, resumes or stops all of them together.
 * An agent is made on the first request for its transform, kept in a dictionary, and parked in a
 * list for reuse once it is released. `Init` has to run before the calls on the default agent, as
 * it makes that agent. Volume and mute go through the mixer, under the group's name.
 */
#include "framework/addons/audio/AudioGroup.h"

#include "framework/addons/audio/AudioMixerExtension.h"

namespace Tavo::Media::Audio {

void AudioGroup::Init() {
    AudioAgentDic.Clear();
    UnusedAudioAgents.Clear();
    DefaultAudioAgent = GetAudioAgent();
}

float AudioGroup::Volume() const { return AudioMixerExtension::GetVolume(AudioMixer, Name()); }

void AudioGroup::SetVolume(float volume) {
    // Remembered so that unmuting can come back to it, since the mixer itself holds only the
    // silent value while muted.
    _unmutedVolume = volume;
    _isMuted = false;
    AudioMixerExtension::SetVolume(AudioMixer, Name(), volume);
}

void AudioGroup::SetMute(bool mute) {
    if (!mute) return SetVolume(_unmutedVolume);
    // A second mute must stop here: `Volume()` would now read about 0.0001, and that would replace
    // the remembered volume.
    if (std::exchange(_isMuted, true)) return;
    // Read from the mixer, so a level that was set there directly is also restored.
    _unmutedVolume = Volume();
    AudioMixerExtension::SetVolume(AudioMixer, Name(), 0);
}

Ref<AudioAgent> AudioGroup::GetAudioAgent(Ref<Object> bindTarget) {
    // Null, or an object that is not a transform, falls back to the group's own transform, which
    // is the key of the default agent.
    const Ref<Transform> key = bindTarget.As<Transform>() ? bindTarget.As<Transform>() : GetTransform();
    if (const auto* known = AudioAgentDic.Find(key)) return *known;

    const bool isDefault = key == GetTransform();
    const std::string name = "AudioAgent - " + (isDefault ? "Default" : key->Name());
    Ref<AudioAgent> agent;
    if (UnusedAudioAgents.IsEmpty()) {
        agent = SceneObject::Create(name, GetTransform())->AddComponent<AudioAgent>();
    } else {
        agent = UnusedAudioAgents.Front();
        UnusedAudioAgents.RemoveAt(0);
        agent->GetSceneObject()->SetName(name);
        // Released agents are inactive, so a reused one has to be switched on again.
        agent->GetSceneObject()->SetActive(true);
    }
    // From here on new and reused agents are treated alike, so a reused one gets its owner, target
    // and blend afresh.
    agent->Init(this);
    if (!isDefault) agent->BindTarget(key);
    agent->SetSpatialBlend(0);
    return AudioAgentDic.Add(key, agent);
}

void AudioGroup::ReleaseAudioAgent(Ref<AudioAgent> agent) {
    // The dictionary is keyed by transform, so the agent is found by a linear search over the
    // values. One that is not listed is ignored, which keeps a second release from parking the
    // same agent twice.
    const auto entry = std::ranges::find(AudioAgentDic, agent, &decltype(AudioAgentDic)::value_type::second);
    if (entry == AudioAgentDic.end()) return;
    // The key is copied first, because `entry->first` lives in the element that is being removed.
    AudioAgentDic.Remove(Ref<Transform>(entry->first));
    agent->Reset();
    agent->GetSceneObject()->SetActive(false);
    UnusedAudioAgents.Add(agent);
}

void AudioGroup::Play(bool loop, float fadeInTime) {
    for (const auto& agent : AudioAgentDic.Values()) agent->Play(loop, fadeInTime);
}

void AudioGroup::Pause(float fadeOutTime) {
    for (const auto& agent : AudioAgentDic.Values()) agent->Pause(fadeOutTime);
}

void AudioGroup::Resume(float fadeInTime) {
    for (const auto& agent : AudioAgentDic.Values()) agent->Resume(fadeInTime);
}

void AudioGroup::Stop(float fadeOutTime) {
    for (const auto& agent : AudioAgentDic.Values()) agent->Stop(fadeOutTime);
}

void AudioGroup::Describe(TypeBuilder<AudioGroup>& type) { type.Base<Script>(); }

}  // namespace Tavo::Media::Audio
