/*
 * Writes records to the store and builds the keys they are kept under.
 */
#include "game/core/save/SaveInfoBase.h"

#include "engine/reflect/BinarySerializer.h"
#include "game/core/level/Level.h"

namespace Tavo::Game {

namespace SaveData = Data::Persistent::SaveData;

void SaveInfoBase::Store() {
    // Covers a record that is stored without having been through `Init`.
    if (SaveKey.empty()) SaveKey = OwnSaveKey();
    SaveData::SetObject(SaveKey, *this);
}

void SaveInfoBase::Save() {
    Store();
    SaveData::Save();
}

std::string SaveInfoBase::JoinSaveKey(const Type& recordClass, std::string_view key, bool saveByLevel) {
    // By level, this needs a running level: in level 1, "OrderInfo_2" becomes "OrderInfo_01_2".
    const std::string levelKey = saveByLevel ? EntityBase::CurrentLevel()->SaveKey + "_" : "";
    return (recordClass.Name() + "_" + levelKey).append(key);
}

void SaveInfoBase::Describe(TypeBuilder<SaveInfoBase>& type) {
    type.Attribute(SerializableAttribute{}).Property("SaveByLevel", &SaveInfoBase::SaveByLevel);
}

}  // namespace Tavo::Game
