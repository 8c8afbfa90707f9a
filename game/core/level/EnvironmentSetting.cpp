/*
 * Picks the surroundings of a level from the saved level number. The number gives a stretch, the
 * stretch an entry of `LevelEnvironmentDatas`, and that entry's `Index` one of `EnvironmentDatas`,
 * so several stretches can share an environment.
 */
#include "game/core/level/EnvironmentSetting.h"

#include "engine/render/material/Material.h"
#include "engine/render/texture/Sprite.h"
#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

namespace {

constexpr int LevelsPerEnvironment = 5;

template <class T>
Shared<T> EntryOrNull(const List<Shared<T>>& list, int index) {
    // Turns an index outside the list into null, which is why the lookups below pass theirs on
    // unchecked.
    return list.HasIndex(index) ? list[index] : nullptr;
}

}  // namespace

void EnvironmentData::Describe(TypeBuilder<EnvironmentData>& type) {
    type.Field("Skybox", &EnvironmentData::Skybox)
        .Field("FogColor", &EnvironmentData::FogColor)
        .Field("Background", &EnvironmentData::Background)
        .Field("RoadMat", &EnvironmentData::RoadMat);
}

void LevelEnvironmentData::Describe(TypeBuilder<LevelEnvironmentData>& type) {
    type.Field("Icon", &LevelEnvironmentData::Icon).Field("Index", &LevelEnvironmentData::Index);
}

int EnvironmentSetting::EnvironmentIndex() const {
    // The fifth level of a stretch still has that stretch's environment; a level 0 has none.
    const int level = SaveManager::Ins()->LevelIndex;
    // Level 5 gives 1 - 1 = 0, level 6 gives 1 - 0 = 1 and level 10 gives 2 - 1 = 1. Level 0 gives
    // 0 - 1 = -1.
    return level / LevelsPerEnvironment - (level % LevelsPerEnvironment == 0 ? 1 : 0);
}

Shared<LevelEnvironmentData> EnvironmentSetting::CurrentLevelEnvironment() const {
    return EntryOrNull(LevelEnvironmentDatas, EnvironmentIndex());
}

Shared<LevelEnvironmentData> EnvironmentSetting::NextLevelEnvironment() const {
    // At level 0 this is the first entry, as -1 + 1 = 0.
    return EntryOrNull(LevelEnvironmentDatas, EnvironmentIndex() + 1);
}

Shared<EnvironmentData> EnvironmentSetting::CurrentEnvironment() const {
    const Shared<LevelEnvironmentData> current = CurrentLevelEnvironment();
    // Null if the stretch has no entry, and also if the entry's `Index` lies outside the list.
    return current ? EntryOrNull(EnvironmentDatas, current->Index) : nullptr;
}

void EnvironmentSetting::Describe(TypeBuilder<EnvironmentSetting>& type) {
    type.Base<DataAsset>()
        .Field("EnvironmentDatas", &EnvironmentSetting::EnvironmentDatas)
        .Field("LevelEnvironmentDatas", &EnvironmentSetting::LevelEnvironmentDatas);
}

}  // namespace Tavo::Game
