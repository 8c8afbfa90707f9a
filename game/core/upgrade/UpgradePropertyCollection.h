#pragma once

#include "engine/assets/Asset.h"
#include "game/core/entity/EntityBase.h"
#include "game/core/upgrade/UpgradeInfo.h"

namespace Tavo::Game {

/// Binds a field of an owner to a table.
class UpgradeProperty : public Object {
public:
    /// The name of an int or float field.
    std::string Property;
    /// Any row, for its class.
    Shared<UpgradeData> Type;
    /// Looked up when it is not authored.
    Shared<TextAsset> Asset;

    static void Describe(TypeBuilder<UpgradeProperty>& type);
};

/// Keeps fields of an owner at the current values of their tables, upgrade after upgrade.
class UpgradePropertyCollection : public EntityBase {
public:
    /// The folder of the tables, from which the prefix of the saved levels is made.
    std::string AssetPath;
    std::string SaveKey;
    bool SaveByLevel = false;
    List<Shared<UpgradeProperty>> PropertyList;
    Dictionary<std::string, Shared<UpgradeProperty>> PropertyCacheDic;
    Ref<EntityBase> Owner;

    void Init(Ref<EntityBase> owner);
    void RefreshProperty();

    /// Null for an unknown property, and for one of another row class.
    template <class T>
    UpgradeInfoOf<T> GetInfo(const std::string& property) {
        const Shared<UpgradeProperty>* found = PropertyCacheDic.Find(property);
        return UpgradeInfoOf<T>(found ? RecordOf(*found) : nullptr);
    }

    static void Describe(TypeBuilder<UpgradePropertyCollection>& type);

private:
    Shared<UpgradeInfo> RecordOf(const Shared<UpgradeProperty>& property);

    /// Those whose asset was looked up, and so may belong to an earlier level.
    List<Shared<UpgradeProperty>> _lookedUp;
};

}  // namespace Tavo::Game
