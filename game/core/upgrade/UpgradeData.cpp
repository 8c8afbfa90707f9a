/*
 * Describes the columns of table rows and charges the price of an upgrade to the saved balances.
 */
#include "game/core/upgrade/UpgradeData.h"

#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

void UpgradeData::Describe(TypeBuilder<UpgradeData>& type) {
    type.Field("ID", &UpgradeData::ID, DataFieldOrderAttribute{1})
        .Field("Value", &UpgradeData::Value, DataFieldOrderAttribute{2})
        .Field("Description", &UpgradeData::Description)
        .Field("PrefixKey", &UpgradeData::PrefixKey)
        .Field("IsMaxLevel", &UpgradeData::IsMaxLevel);
}

// UpgradeInfo::Upgrade asks CanUpgrade first; a direct call can take a balance below zero.
// ForceUpgrade is not overridden here, so it stays free.
void CostUpgradeData::Upgrade() {
    SaveManager& save = *SaveManager::Ins();
    save.Coin.SetValue(save.Coin - CostCoin);
    save.Diamond.SetValue(save.Diamond - CostDiamond);
}

// Both balances must cover their price; a balance equal to the price is enough.
bool CostUpgradeData::Enough() const {
    const SaveManager& save = *SaveManager::Ins();
    return save.Coin.Value() >= CostCoin && save.Diamond.Value() >= CostDiamond;
}

void CostUpgradeData::Describe(TypeBuilder<CostUpgradeData>& type) {
    type.Base<UpgradeData>()
        .Field("CostCoin", &CostUpgradeData::CostCoin, DataFieldOrderAttribute{1000})
        .Field("CostDiamond", &CostUpgradeData::CostDiamond, DataFieldOrderAttribute{1001});
}

}  // namespace Tavo::Game
