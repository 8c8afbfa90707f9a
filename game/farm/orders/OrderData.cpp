/*
 * Ties an order's row to the settings of the product it asks for.
 */
#include "game/farm/orders/OrderData.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/farm/products/ProductSetting.h"

namespace Tavo::Game {

// Looked up afresh at each call, so `ProductSetting` must be available by then.
Shared<ProductTypeData> OrderData::TypeData() const { return ProductSetting::Ins()->DataDic[TargetType]; }

void OrderData::Describe(TypeBuilder<OrderData>& type) {
    type.Base<UpgradeData>()
        .Field("TargetType", &OrderData::TargetType)
        .Field("RequireCount", &OrderData::RequireCount)
        .Field("RewardCoin", &OrderData::RewardCoin)
        .Field("WaitTime", &OrderData::WaitTime);
}

}  // namespace Tavo::Game
