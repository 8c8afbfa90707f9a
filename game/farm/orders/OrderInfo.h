#pragma once

#include "engine/base/time/DateTime.h"
#include "game/core/save/SaveInfoList.h"

namespace Tavo::Game {

class OrderData;

/// One slot of the order board. None of its methods saves it.
class OrderInfo : public SaveInfoList<OrderInfo> {
public:
    int OrderIndex = -1;       ///< Its row's position; -1 before its first order.
    bool IsGetOrder = false;   ///< Accepted.
    bool IsGetReward = false;  ///< Collected, and waiting for a new order.
    DateTime CompleteTime;     ///< When it was collected, in local time.

    /// A slot without an order gives the first row, and an empty table null.
    Shared<Game::OrderData> OrderData() const;
    /// How many of the goods are in storage.
    int Count() const;
    float Progress() const;
    bool IsComplete() const { return Progress() >= 1; }
    bool IsWaitRefresh() const { return IsGetReward; }
    /// Until its next order, by the wall clock; 0 once that is due.
    int SecondsLeft() const;
    bool NeedRefresh() const { return IsGetReward && SecondsLeft() == 0; }
    bool CanGetReward() const { return IsComplete() && !IsGetReward; }

    void Reset() { IsGetOrder = IsGetReward = false; }
    void GetOrder() { IsGetOrder = true; }
    void GetReward();

    static void Describe(TypeBuilder<OrderInfo>& type);
};

}  // namespace Tavo::Game
