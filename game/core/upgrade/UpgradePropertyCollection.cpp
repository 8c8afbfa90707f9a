/*
 * Writes the current row of each bound table into a field of the owner. Init sets up the keys and
 * does the first refresh; after that the Upgrade event triggers RefreshProperty. Records come from
 * the UpgradeManager, so levels are shared with other users of the same row class and save key.
 */
#include "game/core/upgrade/UpgradePropertyCollection.h"

#include "engine/base/text/Strings.h"
#include "game/core/level/Level.h"
#include "game/core/upgrade/UpgradeManager.h"

namespace Tavo::Game {

void UpgradeProperty::Describe(TypeBuilder<UpgradeProperty>& type) {
    type.Field("Property", &UpgradeProperty::Property)
        .Field("Type", &UpgradeProperty::Type)
        .Field("Asset", &UpgradeProperty::Asset);
}

void UpgradePropertyCollection::Init(Ref<EntityBase> owner) {
    Owner = owner;
    // Forgets only the assets that were looked up, so that they are searched again for the current
    // level; authored assets stay. The exchange empties the list for the next round.
    for (const Shared<UpgradeProperty>& property : std::exchange(_lookedUp, {})) property->Asset = nullptr;

    PropertyCacheDic.Clear();
    for (const Shared<UpgradeProperty>& property : PropertyList) PropertyCacheDic.Add(property->Property, property);

    // The path "Player/Stats" gives "Player_Stats", and "01_Player_Stats" by level when the
    // level's key is "01".
    SaveKey = Strings::Replace(AssetPath, "/", "_");
    if (SaveByLevel) SaveKey = CurrentLevel()->SaveKey + "_" + SaveKey;
    RefreshProperty();
}

void UpgradePropertyCollection::RefreshProperty() {
    // The event can arrive before Init has set an owner.
    if (!Owner) return;
    for (const Shared<UpgradeProperty>& property : PropertyList) {
        const FieldInfo* field = Owner->GetType().FindField(property->Property);
        if (!field) throw ArgumentError(Owner->GetType().Name() + " has no field \"" + property->Property + "\".");

        const Shared<UpgradeData> row = RecordOf(property)->Current();
        // An int field gets the rounded value; a field of another type is handed the float.
        field->Set(*Owner, field->GetType() == TypeOf<int>() ? Value(row->IntValue()) : Value(row->Value));
    }
}

// The found asset is kept in the property, so later refreshes skip the search. Only a successful
// lookup is noted in _lookedUp, and a failed one is repeated on the next call.
Shared<UpgradeInfo> UpgradePropertyCollection::RecordOf(const Shared<UpgradeProperty>& property) {
    const Type& dataType = property->Type->GetType();
    if (!property->Asset) {
        property->Asset =
            Upgrade()->LoadAsset(dataType, SaveByLevel ? CurrentLevel()->SaveKey + "/" + AssetPath : AssetPath);
        if (property->Asset) _lookedUp.Add(property);
    }
    return Upgrade()->Load(property->Asset, dataType, SaveKey);
}

void UpgradePropertyCollection::Describe(TypeBuilder<UpgradePropertyCollection>& type) {
    type.Base<EntityBase>()
        .Field("AssetPath", &UpgradePropertyCollection::AssetPath)
        .Field("SaveByLevel", &UpgradePropertyCollection::SaveByLevel)
        .Field("PropertyList", &UpgradePropertyCollection::PropertyList)
        .Method("RefreshProperty", &UpgradePropertyCollection::RefreshProperty, ListenAttribute{GameEvent::Upgrade});
}

}  // namespace Tavo::Game
