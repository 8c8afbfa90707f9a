#pragma once

#include "engine/base/containers/Dictionary.h"
#include "framework/addons/audio/AudioAgent.h"
#include "framework/addons/audio/AudioGroupType.h"

namespace Tavo::Media::Audio {

/// The agents that play through one group of the mixer: one for each bind target, and a default one for the rest.
class AudioGroup : public Script {
public:
    /// By bind target; the default agent is under the group's own transform.
    Dictionary<Ref<Transform>, Ref<AudioAgent>> AudioAgentDic;
    /// Released agents, the oldest first.
    List<Ref<AudioAgent>> UnusedAudioAgents;
    AudioGroupType Type = AudioGroupType::Master;
    Shared<Engine::AudioMixer> AudioMixer;
    Engine::AudioMixerGroup AudioMixerGroup;
    Ref<AudioAgent> DefaultAudioAgent;

    void Init();

    std::string Name() const { return Value(Type).ToString(); }
    int Count() const { return AudioAgentDic.Count(); }

    /// Linear. Setting it also unmutes.
    float Volume() const;
    void SetVolume(float volume);
    bool Mute() const { return _isMuted; }
    void SetMute(bool mute);

    /// Makes one if need be. Anything but a transform gives the default agent.
    Ref<AudioAgent> GetAudioAgent(Ref<Object> bindTarget = nullptr);
    void ReleaseAudioAgent(Ref<AudioAgent> agent);

    // On the default agent.
    void Play(const Value& audioAsset, bool loop, float fadeInTime) {
        DefaultAudioAgent->Play(audioAsset, loop, fadeInTime);
    }
    void PlayOneShot(const Value& audioAsset, float volumeScale = 1) {
        DefaultAudioAgent->PlayOneShot(audioAsset, volumeScale);
    }

    // On every agent.
    void Play(bool loop, float fadeInTime);
    void Pause(float fadeOutTime = 0);
    void Resume(float fadeInTime = 0);
    void Stop(float fadeOutTime = 0);

    static void Describe(TypeBuilder<AudioGroup>& type);

private:
    float _unmutedVolume = 1;
    bool _isMuted = false;
};

}  // namespace Tavo::Media::Audio
