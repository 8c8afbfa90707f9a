/*
 * Finds the scene's manager and builds its audio groups as child objects. `Init` and
 * `GetAudioGroup` both lead to `CreateGroups`, which does its work once, so either may come first.
 * Each group gets its type, the shared mixer and its mapped mixer group, and is then kept by type.
 */
#include "framework/addons/audio/AudioManager.h"

#include "engine/scene/Scene.h"

namespace Tavo::Media::Audio {

void AudioMixerGroupMap::Describe(TypeBuilder<AudioMixerGroupMap>& type) {
    type.Field("Type", &AudioMixerGroupMap::Type).Field("Group", &AudioMixerGroupMap::Group);
}

Ref<AudioManager> AudioManager::Ins() {
    // A failed search is not remembered: while there is no manager, each call searches the scene
    // again.
    if (!Instance) Instance = Scene::FindOfType<AudioManager>();
    return Instance;
}

void AudioManager::Init() {
    if (const auto manager = Ins()) manager->CreateGroups();
}

void AudioManager::CreateGroups() {
    // The flag is set before any group is made, because `GetAudioGroup` calls back into this
    // method and would otherwise recurse without end.
    if (std::exchange(_hasGroups, true)) return;
    // Filled before the first group is made, as `GetAudioGroup` reads the mapping from here.
    for (const AudioMixerGroupMap& map : GroupMaps) AudioMixerGroupDic.Add(map.Type, map.Group);
    Master = GetAudioGroup(AudioGroupType::Master);
    BGM = GetAudioGroup(AudioGroupType::BGM);
    BGS = GetAudioGroup(AudioGroupType::BGS);
    SE = GetAudioGroup(AudioGroupType::SE);
    ME = GetAudioGroup(AudioGroupType::ME);
    Voice = GetAudioGroup(AudioGroupType::Voice);
}

Ref<AudioGroup> AudioManager::GetAudioGroup(AudioGroupType type) {
    CreateGroups();
    if (const auto* known = AudioGroupDic.Find(type)) return *known;

    const auto group =
        SceneObject::Create("AudioGroup - " + Value(type).ToString(), GetTransform())->AddComponent<AudioGroup>();
    group->Type = type;
    group->AudioMixer = AudioMixer;
    // A type without a mapping keeps the default-constructed mixer group.
    if (const auto* mapped = AudioMixerGroupDic.Find(type)) group->AudioMixerGroup = *mapped;
    group->Init();
    return AudioGroupDic.Add(type, group);
}

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Base<Script>().Field("AudioMixer", &AudioManager::AudioMixer).Field("GroupMaps", &AudioManager::GroupMaps);
}

}  // namespace Tavo::Media::Audio
