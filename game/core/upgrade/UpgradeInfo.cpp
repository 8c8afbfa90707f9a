/*
 * Moves a saved level through the rows of a table, letting the row that is left take its price.
 */
#include "game/core/upgrade/UpgradeInfo.h"

#include <algorithm>

namespace Tavo::Game {

void UpgradeInfo::Init(const std::string& prefixKey) {
    PrefixKey = prefixKey;
    SaveKey = prefixKey + "_" + _dataType->Name();
    Level = Data::Persistent::sInt(SaveKey, 1);
    DataDic.Clear();
    for (const Shared<UpgradeData>& row : DataList) DataDic.Add(row->ID, row);
}

Shared<UpgradeData> UpgradeInfo::GetData(int index) const {
    // With 5 rows, a saved level of 7 asks for index 6 and gets index 4, the last row.
    return DataList.IsEmpty() ? nullptr : DataList[std::clamp(index, 0, Count() - 1)];
}

bool UpgradeInfo::Upgrade() {
    if (!CanUpgrade()) return false;
    // Must come before the level rises, or the next row's price would be charged.
    Current()->Upgrade();
    ++Level;
    return true;
}

bool UpgradeInfo::ForceUpgrade() {
    if (IsMaxLevel()) return false;
    Current()->ForceUpgrade();
    ++Level;
    return true;
}

}  // namespace Tavo::Game
