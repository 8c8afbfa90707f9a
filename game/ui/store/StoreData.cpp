/*
 * Keeps one store variant's unlocked, bought and shown flags in the save data, and carries out
 * unlocking, buying and selecting. Init must run first, since it binds the flags to their keys.
 * Each action that changes something is reported to the analytics.
 */
#include "game/ui/store/StoreData.h"

#include <fmt/format.h>

#include "engine/base/text/Format.h"
#include "engine/base/text/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Sprite.h"
#include "game/ads/analysis/AnalysisManager.h"
#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

// AvatarData becomes Avatar.
std::string StoreData::SaveKeyOf(const Type& dataType) { return Strings::Replace(dataType.Name(), "Data", ""); }

bool StoreData::CanAfford(int cost) { return SaveManager::Ins()->Coin.Value() >= cost; }

void StoreData::Init() {
    using Data::Persistent::sBool;
    const std::string prefix = fmt::format("{}_{}", SaveKey(), ID);
    IsUnLock = sBool(prefix + "_Unlock", PreUnlock);
    IsBuy = sBool(prefix + "_Buy", PreBuy);
    // This default reads the two flags above, so it must come after them. A variant owned from the
    // start counts as already shown.
    IsShow = sBool(prefix + "_Show", IsUnLock.Value() && IsBuy.Value());
}

bool StoreData::Unlock() {
    if (IsUnLock.Value()) return false;
    Report("Unlock {0} {1}");
    IsUnLock.SetValue(true);
    // The next draw is made among locked variants, so this one must be marked as unlocked before
    // it.
    Setting->PreNextUnlock();
    return true;
}

void StoreData::Select() {
    if (IsSelected()) return;
    Report("Select {0} {1}");
    // The ID serves as the index of the selection, so it must match the variant's place in the
    // store's list.
    Setting->SetSelectIndex(ID);
    if (!IsShow.Value()) IsShow.SetValue(true);
}

bool StoreData::Buy(bool needCost) {
    if (IsBuy.Value()) return false;
    if (needCost) {
        if (!IsCoinEnough()) return false;
        auto& coin = SaveManager::Ins()->Coin;
        // The price is taken before the purchase count rises, because the count can choose the
        // price: at a count of 2, an avatar costs Costs[2], and the next one Costs[3]. A purchase
        // without cost leaves both coins and count alone.
        coin.SetValue(coin.Value() - Cost());
        Setting->SetBuyCount(Setting->BuyCount() + 1);
    }
    Report("Buy {0} {1}");
    IsBuy.SetValue(true);
    return true;
}

void StoreData::Report(std::string_view format) const {
    Analysis::AnalysisManager::Instance()->Event(Format(format, SaveKey(), ID));
}

void StoreData::Describe(TypeBuilder<StoreData>& type) {
    type.Field("Icon", &StoreData::Icon)
        .Field("UnGetIcon", &StoreData::UnGetIcon)
        .Field("PreUnlock", &StoreData::PreUnlock)
        .Field("PreBuy", &StoreData::PreBuy)
        .Field("Show", &StoreData::Show);
}

}  // namespace Tavo::Game
