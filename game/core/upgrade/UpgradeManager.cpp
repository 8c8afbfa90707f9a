/*
 * Finds tables, parses them and hands out upgrade records through two caches. One cache holds a
 * record for each pair of row class and prefix key, the other the parsed rows of each asset.
 * Records with different prefixes can therefore share rows while each has its own saved level.
 */
#include "game/core/upgrade/UpgradeManager.h"

#include "engine/assets/Resources.h"
#include "engine/base/Logger.h"
#include "engine/reflect/Registry.h"
#include "framework/data/containers/MultiDictionary.h"
#include "game/ads/ab/ABTestSetting.h"
#include "game/core/upgrade/UpgradeTable.h"

namespace Tavo::Game {

namespace {

Data::MultiDictionary<const Type*, std::string, Shared<UpgradeInfo>> InfoCacheDic(false);
// Rows from here are shared, so a change to one row shows in each record built on the same asset.
Dictionary<Shared<TextAsset>, List<Shared<UpgradeData>>> AssetLoadCacheDic;

}  // namespace

Shared<TextAsset> UpgradeManager::LoadAsset(const Type& dataType, const std::string& assetPath) const {
    // For PlayerCapacityData and the folder "01" this is "01/PlayerCapacityData", and the last
    // fallback below drops the "01".
    const std::string path = assetPath.empty() ? dataType.Name() : assetPath + "/" + dataType.Name();
    const Shared<ABTestSetting> tests = ABTestSetting::Ins();
    const std::string testFolder = tests ? tests->Config() : "";

    // No slash is put between the test folder and the path.
    Table table = testFolder.empty() ? nullptr : Resources::Load<TextAsset>(testFolder + path);
    if (!table) table = Resources::Load<TextAsset>("Config/" + path);
    if (!table) table = Resources::Load<TextAsset>("Config/" + dataType.Name());
    return table;
}

Shared<UpgradeInfo> UpgradeManager::Load(const Table& textAsset, const Type& dataType, const std::string& prefixKey) {
    Shared<UpgradeInfo> info;
    // Comes before the null check, so a record that exists is returned even when no asset is
    // passed. A failed load is not cached, and the next call tries again.
    if (InfoCacheDic.TryGetValue(&dataType, prefixKey, info)) return info;
    if (!textAsset) {
        Logger::Error("TextAsset " + prefixKey + " " + dataType.Name() + " Is NULL");
        return nullptr;
    }

    if (!AssetLoadCacheDic.ContainsKey(textAsset))
        AssetLoadCacheDic.Add(textAsset, ParseUpgradeTable(*textAsset, dataType, prefixKey));
    info = MakeShared<UpgradeInfo>(dataType, AssetLoadCacheDic[textAsset]);
    info->Init(prefixKey);
    return InfoCacheDic.Add(&dataType, prefixKey, info);
}

Shared<UpgradeInfo> UpgradeManager::Load(const Type& dataType, const std::string& prefixKey) {
    return Load(LoadAsset(dataType, prefixKey), dataType, prefixKey);
}

Shared<UpgradeInfo> UpgradeManager::GetInfo(const Type& dataType, const std::string& prefixKey) {
    Shared<UpgradeInfo> info;
    // Asking the cache here spares the resource lookup, which Load would do before it reaches its
    // own cache check.
    return InfoCacheDic.TryGetValue(&dataType, prefixKey, info) ? info : Load(dataType, prefixKey);
}

const Type& RowClassNamed(std::string_view name) {
    const Type* type = Registry::Find(name, &TypeOf<UpgradeData>());
    if (!type) throw ArgumentError("There is no class of table rows \"" + std::string(name) + "\".");
    return *type;
}

}  // namespace Tavo::Game
