/*
 * Deals orders to a fixed number of slots and replaces each collected one when its wait is over.
 * Init loads the slots and must run before the rest has anything to work on. Both the page,
 * through GetShowInfoList, and the timer in OnLateFrame end in CreateNewOrder, which picks a row
 * at random and saves the slot.
 */
#include "game/farm/orders/OrderManager.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/collections/IListExtension.h"
#include "game/core/upgrade/UpgradeManager.h"
#include "game/farm/orders/OrderData.h"
#include "game/farm/orders/OrderInfo.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductTypeData.h"

namespace Tavo::Game {

void OrderManager::Init() {
    InfoList.Clear();
    for (int slot = 0; slot < ExistOrderCount; ++slot) InfoList.Add(OrderInfo::GetInfo(slot));
}

List<Shared<OrderInfo>> OrderManager::GetShowInfoList() {
    List<Shared<OrderInfo>> shown;
    for (const auto& info : InfoList) {
        if (info->OrderIndex < 0) CreateNewOrder(info);
        if (info->OrderIndex >= 0) shown.Add(info);
    }
    return shown;
}

void OrderManager::CreateNewOrder(const Shared<OrderInfo>& info) {
    // The slot's own row still counts as held here, so a replacement always differs from the order
    // just collected.
    const auto candidates = Upgrade()->GetDataList<OrderData>(
        [this](const OrderData& order) { return !CheckExistOrder(order) && CheckOrderTargetActive(order); });
    // Leaves before Reset, so a collected slot stays collected and the timer tries it again at its
    // next check.
    if (candidates.IsEmpty()) return;

    info->Reset();
    info->OrderIndex = Extension::IListExtension::Random(candidates)->Index();
    // A drawn order is accepted at once, without a tap by the player.
    info->GetOrder();
    info->Save();
}

bool OrderManager::HasCompleteOrder() const { return std::ranges::any_of(InfoList, &OrderInfo::IsComplete); }

bool OrderManager::CheckExistOrder(const OrderData& orderData) const {
    return std::ranges::any_of(InfoList, [&](const auto& info) { return info->OrderIndex == orderData.Index(); });
}

bool OrderManager::CheckOrderTargetActive(const OrderData& orderData) const {
    return std::ranges::any_of(ProductManager::Ins()->GetShopInfoList(), [&](const auto& seed) {
        const Shared<ProductTypeData> crop = seed->TypeData->OutputTypeData();
        return seed->Unlock && crop && crop->Type == orderData.TargetType;
    });
}

void OrderManager::OnLateFrame() {
    _refreshTimer += DeltaTime();
    if (_refreshTimer <= _refreshInterval) return;
    // Subtracting keeps the remainder: with an interval of 1, a timer at 1.02 goes on from 0.02.
    // After a long frame the checks owed follow one per frame.
    _refreshTimer -= _refreshInterval;
    for (const Shared<OrderInfo>& info : GetShowInfoList())
        if (info->NeedRefresh()) CreateNewOrder(info);
}

void OrderManager::Describe(TypeBuilder<OrderManager>& type) {
    type.Base<EntityBase>().Field("ExistOrderCount", &OrderManager::ExistOrderCount);
}

}  // namespace Tavo::Game
