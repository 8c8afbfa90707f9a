#pragma once

#include <string>

#include "game/core/upgrade/UpgradeData.h"

namespace Tavo::Game {

class ProductTypeData;

/// A row of the table "Config/OrderData". Slots remember rows by position, so the IDs run 1, 2, 3 in order.
class OrderData : public UpgradeData {
public:
    std::string TargetType;  ///< What a shop seed yields; it is offered once that seed is unlocked.
    int RequireCount = 0;
    int RewardCoin = 0;
    int WaitTime = 0;  ///< The seconds from collecting it to the slot's next order.

    Shared<ProductTypeData> TypeData() const;

    static void Describe(TypeBuilder<OrderData>& type);
};

}  // namespace Tavo::Game
