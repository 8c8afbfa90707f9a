/*
 * Works out the state of one board slot from its order row, the stock of the goods and the clock.
 * Progress sets the stock against the row's demand, and GetReward stamps the time from which
 * SecondsLeft counts down.
 */
#include "game/farm/orders/OrderInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/upgrade/UpgradeManager.h"
#include "game/farm/orders/OrderData.h"
#include "game/farm/products/ProductInfo.h"

namespace Tavo::Game {

Shared<OrderData> OrderInfo::OrderData() const { return EntityBase::Upgrade()->GetData<Game::OrderData>(OrderIndex); }

int OrderInfo::Count() const {
    const auto order = OrderData();
    return order ? ProductInfo::GetInfo(order->TargetType)->Count : 0;
}

float OrderInfo::Progress() const {
    const auto order = OrderData();
    // Not capped at 1: with 6 in storage and 4 required it gives 1.5.
    return order ? static_cast<float>(Count()) / static_cast<float>(order->RequireCount) : 0;
}

int OrderInfo::SecondsLeft() const {
    // Only whole seconds count as elapsed: with a WaitTime of 60 and 12.7 seconds gone, 12 are
    // subtracted and 48 remain.
    const double elapsed = std::trunc((DateTime::Now() - CompleteTime).TotalSeconds());
    return std::max(0, TruncateTo(OrderData()->WaitTime - elapsed));
}

void OrderInfo::GetReward() {
    CompleteTime = DateTime::Now();
    IsGetReward = true;
}

void OrderInfo::Describe(TypeBuilder<OrderInfo>& type) {
    type.Base<SaveInfoList>()
        .Field("OrderIndex", &OrderInfo::OrderIndex)
        .Field("IsGetOrder", &OrderInfo::IsGetOrder)
        .Field("IsGetReward", &OrderInfo::IsGetReward)
        .Field("CompleteTime", &OrderInfo::CompleteTime);
}

}  // namespace Tavo::Game
