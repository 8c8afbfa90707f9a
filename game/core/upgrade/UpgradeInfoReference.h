#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/maths/Color.h"

namespace Tavo::Game {

class CostUpgradeData;
class UpgradeInfo;

/// Where a reference takes its table from: the manager's search by row class, a given asset, or a folder.
enum class UpgradeDataMode { Default, Asset, Path };
TAVO_ENUM(UpgradeDataMode, Default, Asset, Path)

/// What a reference's saved level is prefixed with: nothing, the level's key, or a key of its own.
enum class UpgradeSaveMode { Default, Level, Custom };
TAVO_ENUM(UpgradeSaveMode, Default, Level, Custom)

/// Names an upgrade record in authored data.
class UpgradeInfoReference {
public:
    std::string Type;  ///< The name of the row class.
    UpgradeDataMode DataMode = UpgradeDataMode::Default;
    Shared<TextAsset> DataAsset;
    std::string AssetPath;
    UpgradeSaveMode SaveMode = UpgradeSaveMode::Default;
    /// In the mode `Custom`, puts the level's key before both the custom key and the path.
    bool SaveByLevel = false;
    std::string CustomSaveKey;

    // What `Init` resolves.
    bool IsInit = false;
    const Engine::Type* DataType = nullptr;
    std::string SaveKey;
    /// The row that was current then; null for rows without a price.
    Shared<CostUpgradeData> Data;
    Shared<UpgradeInfo> Info;

    /// Leaves `IsInit` as it is when the table cannot be found. The modes that go by level throw without one.
    void Init();

    /// What an authoring tool offers for `Type`, which is nothing, and tints it with: red while it is empty.
    static List<std::string> TypeGetter() { return {}; }
    Color TypeColorGetter() const { return Type.empty() ? Color(1, 0.5f, 0.5f, 1) : Color(0.5f, 1, 1, 1); }

    static void Describe(TypeBuilder<UpgradeInfoReference>& type);

private:
    std::string ResolveSaveKey() const;
};

}  // namespace Tavo::Game
