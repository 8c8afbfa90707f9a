/*
 * Turns an authored reference into a live upgrade record. Init first settles the row class and the
 * save key, then fetches the record in the way the data mode names, and last takes the row in
 * effect. The managers have to exist by then.
 */
#include "game/core/upgrade/UpgradeInfoReference.h"

#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/core/upgrade/UpgradeManager.h"

namespace Tavo::Game {

void UpgradeInfoReference::Init() {
    const Ref<UpgradeManager> manager = UpgradeManager::Ins();
    // IsInit is left alone here, so a later call can still resolve the reference.
    if (!manager || !LevelManager::Ins()) return;

    DataType = &RowClassNamed(Type);
    SaveKey = ResolveSaveKey();
    switch (DataMode) {
        case UpgradeDataMode::Default: Info = manager->GetInfo(*DataType, SaveKey); break;
        case UpgradeDataMode::Asset: Info = manager->Load(DataAsset, *DataType, SaveKey); break;
        case UpgradeDataMode::Path: {
            // Only the custom mode puts the level into the path; in the mode Level the key is
            // prefixed but AssetPath is used as it stands.
            const bool isByLevel = SaveMode == UpgradeSaveMode::Custom && SaveByLevel;
            const std::string path = isByLevel ? EntityBase::CurrentLevel()->SaveKey + "/" + AssetPath : AssetPath;
            Info = manager->Load(manager->LoadAsset(*DataType, path), *DataType, SaveKey);
            break;
        }
        default: IsInit = true; return;
    }
    if (!Info) return;

    // Taken once: Data does not follow later upgrades, while Info->Current() does.
    Data = Info->Current().As<CostUpgradeData>();
    IsInit = true;
}

// With a level key "01" and a custom key "Shop", SaveByLevel gives "01_Shop" and its absence gives
// "Shop".
std::string UpgradeInfoReference::ResolveSaveKey() const {
    if (SaveMode == UpgradeSaveMode::Level) return EntityBase::CurrentLevel()->SaveKey;
    if (SaveMode != UpgradeSaveMode::Custom) return {};
    return SaveByLevel ? EntityBase::CurrentLevel()->SaveKey + "_" + CustomSaveKey : CustomSaveKey;
}

void UpgradeInfoReference::Describe(TypeBuilder<UpgradeInfoReference>& type) {
    type.Field("Type", &UpgradeInfoReference::Type)
        .Field("DataMode", &UpgradeInfoReference::DataMode)
        .Field("DataAsset", &UpgradeInfoReference::DataAsset)
        .Field("AssetPath", &UpgradeInfoReference::AssetPath)
        .Field("SaveMode", &UpgradeInfoReference::SaveMode)
        .Field("SaveByLevel", &UpgradeInfoReference::SaveByLevel)
        .Field("CustomSaveKey", &UpgradeInfoReference::CustomSaveKey);
}

}  // namespace Tavo::Game
