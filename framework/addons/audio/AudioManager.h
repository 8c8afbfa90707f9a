#pragma once

#include "framework/addons/audio/AudioGroup.h"

namespace Tavo::Media::Audio {

/// Which group of the mixer plays a type of sound, as authored on the manager.
struct AudioMixerGroupMap {
    AudioGroupType Type = AudioGroupType::Master;
    AudioMixerGroup Group;

    static void Describe(TypeBuilder<AudioMixerGroupMap>& type);
};

/// Keeps the six groups as its children. The first scene holds one.
class AudioManager : public Script {
public:
    Shared<Engine::AudioMixer> AudioMixer;
    /// A type that is listed twice makes `Init` throw.
    List<AudioMixerGroupMap> GroupMaps;

    Dictionary<AudioGroupType, Ref<AudioGroup>> AudioGroupDic;
    Dictionary<AudioGroupType, AudioMixerGroup> AudioMixerGroupDic;
    Ref<AudioGroup> Master;
    Ref<AudioGroup> BGM;
    Ref<AudioGroup> BGS;
    Ref<AudioGroup> SE;
    Ref<AudioGroup> ME;
    Ref<AudioGroup> Voice;

    /// Null when the scene has none.
    static Ref<AudioManager> Ins();
    /// Makes the groups, once for a manager: after the first scene has loaded, or at the first look-up.
    static void Init();

    Ref<AudioGroup> GetAudioGroup(AudioGroupType type);

    static void Describe(TypeBuilder<AudioManager>& type);

private:
    static inline Ref<AudioManager> Instance;

    void CreateGroups();

    bool _hasGroups = false;
};

}  // namespace Tavo::Media::Audio
