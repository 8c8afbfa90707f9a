#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class OrderData;
class OrderInfo;

/// Keeps the board's slots filled, whether or not its page is open.
class OrderManager : public EntityBaseOf<OrderManager> {
public:
    int ExistOrderCount = 3;  ///< The number of slots.
    List<Shared<OrderInfo>> InfoList;

    void Init();
    /// The slots that have an order, after drawing one for each that has none.
    List<Shared<OrderInfo>> GetShowInfoList();
    /// Draws among the rows that no slot holds and that an unlocked seed can fill. With none, the slot stays as it is.
    void CreateNewOrder(const Shared<OrderInfo>& info);

    /// Whether the storage covers some slot's order, even one that has been collected.
    bool HasCompleteOrder() const;
    bool CheckExistOrder(const OrderData& orderData) const;
    bool CheckOrderTargetActive(const OrderData& orderData) const;

    void OnLateFrame() override;

    static void Describe(TypeBuilder<OrderManager>& type);

private:
    float _refreshTimer = 0;
    float _refreshInterval = 1;
};

}  // namespace Tavo::Game
