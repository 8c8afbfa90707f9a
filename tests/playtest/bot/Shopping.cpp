/*
 * Decides what the bot spends its coins on and what it plants. `AllOnSale` gathers the upgrades,
 * seeds and land still to be had, and `AffordablePurchase` picks the one with the lowest
 * `FeltPrice`. `BestSeed` ranks the unlocked seeds by `HarvestWorth`. Nothing is bought here.
 */
#include "tests/playtest/bot/Shopping.h"

#include <algorithm>

#include "game/core/upgrade/UpgradeInfo.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/orders/OrderData.h"
#include "game/farm/orders/OrderInfo.h"
#include "game/farm/orders/OrderManager.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/FarmUpgradeData.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

using namespace Game;

namespace {

List<Purchase> AllOnSale() {
    List<Purchase> offers;
    for (const auto& upgrade : Farm::Upgrades())
        if (!upgrade->IsMaxLevel())
            offers.Add({.Price = upgrade->Current().As<CostUpgradeData>()->CostCoin, .Upgrade = upgrade});
    for (const auto& seed : ProductManager::Ins()->GetShopInfoList())
        if (!seed->Unlock) offers.Add({.Price = seed->TypeData->CostUnlock, .Seed = seed});
    // Land may be partly paid: a cost of 500 with an `UnlockValue` of 200 leaves a price of 300.
    for (const auto& area : Farm::Areas())
        if (!area->IsUnlock()) offers.Add({.Price = area->Data.UnlockCost - area->Info->UnlockValue, .Area = area});
    return offers;
}

float FeltPrice(const Purchase& offer) {
    // Land at 150 feels like 90 and so beats an upgrade at 100, while a store upgrade at 50 feels
    // like 100.
    const float factor = !offer.Upgrade ? 0.6f : offer.Upgrade->DataType() == TypeOf<StoreCapacityData>() ? 2 : 1;
    return static_cast<float>(offer.Price) * factor;
}

/// In coins for one planted block.
int HarvestWorth(const Shared<ProductInfo>& seed) {
    const Shared<ProductTypeData> crop = seed->TypeData->OutputTypeData();
    int worth = crop->CostSell;
    for (const auto& slot : OrderManager::Ins()->InfoList) {
        if (slot->OrderIndex < 0 || slot->IsGetReward || slot->IsComplete()) continue;
        const Shared<OrderData> order = slot->OrderData();
        if (order->TargetType == crop->Type && order->RequireCount <= seed->MaxCount())
            worth += order->RewardCoin / order->RequireCount;
    }
    // A crop that sells for 3, with an open order paying 100 for 20, is worth 3 + 5 = 8 each. An
    // `OutputCount` of 4 makes that 32.
    return worth * seed->TypeData->OutputCount;
}

}  // namespace

std::optional<Purchase> AffordablePurchase() {
    const List<Purchase> offers = AllOnSale();
    if (offers.IsEmpty()) return std::nullopt;
    const Purchase wish = std::ranges::min(offers, {}, FeltPrice);
    // The real price counts here, not the felt one. If the favourite is too dear the answer is
    // nothing, even when another offer is within reach, so the coins add up.
    return Farm::Coins() >= wish.Price ? std::optional(wish) : std::nullopt;
}

Shared<ProductInfo> BestSeed() {
    List<Shared<ProductInfo>> seeds = ProductManager::Ins()->GetShopInfoList();
    seeds.RemoveAll([](const Shared<ProductInfo>& seed) { return !seed->Unlock; });
    return seeds.IsEmpty() ? nullptr : std::ranges::max(seeds, {}, HarvestWorth);
}

}  // namespace Tavo::Playtest
