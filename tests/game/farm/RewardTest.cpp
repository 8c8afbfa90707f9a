/*
 * Checks that orders and offline earnings pay in full, at once and a single time. The order tests
 * start from a running game at the order building and look at a slot from two sides, its data in
 * OrderManager and its widget in UIOrder. The offline tests store the last exit time before the
 * launch, which compares it with the clock. Both read the balance again after a suspend and after
 * the coins have flown.
 */
#include <set>

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/TextGraphic.h"
#include "game/core/save/SaveManager.h"
#include "game/farm/buildings/BuildingOrder.h"
#include "game/farm/orders/OrderData.h"
#include "game/farm/orders/OrderInfo.h"
#include "game/farm/orders/OrderManager.h"
#include "game/farm/orders/UIOrder.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/rewards/OfflineEarnings.h"
#include "game/farm/rewards/UIOfflineEarnings.h"
#include "tests/game/farm/FarmTest.h"

namespace Tavo::Testing {

using namespace Game;

namespace {

// Seconds allowed for the coins to arrive, so that a second payment on landing would show in the
// balance.
constexpr float CoinFlight = 3;

class Order : public FarmTest {
protected:
    void SetUp() override {
        Play();
        ProductInfo::GetInfo("Carrot")->Count = 1000;
        CallAt<BuildingOrder>();
        RunSeconds(0.5f);
    }

    static Shared<OrderInfo> Slot(int index) { return OrderManager::Ins()->InfoList[index]; }
    static Ref<UIOrderItem> Item(int index) { return UIOrder::Ins()->OrderList->ItemList[index]; }
};

TEST_F(Order, SlotsHoldDifferentOrdersForUnlockedCrops) {
    for (int draw = 0; draw < 30; ++draw) {
        const int before = Slot(draw % 3)->OrderIndex;
        OrderManager::Ins()->CreateNewOrder(Slot(draw % 3));
        // Four distinct indexes mean that the new order repeats neither the one it replaces nor
        // those in the other two slots.
        ASSERT_EQ((std::set{before, Slot(0)->OrderIndex, Slot(1)->OrderIndex, Slot(2)->OrderIndex}.size()), 4u);
        ASSERT_EQ(Slot(draw % 3)->OrderData()->TargetType, "Carrot");
    }
}

TEST_F(Order, TakesTheGoodsAtOnceAndPaysItsOwnRewardOnce) {
    for (const bool isSuspended : {false, true}) {
        const int slot = isSuspended ? 2 : 0, stock = Slot(slot)->Count();
        const auto order = Slot(slot)->OrderData();
        SetCoins(0);
        Click(Item(slot)->BtnGetReward);
        EXPECT_EQ(Slot(slot)->Count(), stock - order->RequireCount);
        if (isSuspended) Suspend();
        EXPECT_EQ(Farm::Coins(), order->RewardCoin) << "paid before the coins fly";
        RunSeconds(CoinFlight);
        Suspend();
        EXPECT_EQ(Farm::Coins(), order->RewardCoin);
    }
}

TEST_F(Order, CollectedSlotWaitsByTheWallClock) {
    Item(0)->GetReward();
    const int wait = Slot(0)->OrderData()->WaitTime;
    const auto textAfter = [&](int seconds) {
        WallTime = WallTime.AddSeconds(seconds);
        Item(0)->Refresh(false);
        return Item(0)->TextWaitTime->Content();
    };
    EXPECT_EQ(textAfter(wait - 5), "00:05");
    RunSeconds(1.1f);
    ASSERT_TRUE(Slot(0)->IsWaitRefresh());
    // The clock is now 75 seconds past the end of the wait (wait - 5 + 80), yet the text stops at
    // zero.
    EXPECT_EQ(textAfter(80), "00:00");
    RunSeconds(1.1f);
    EXPECT_FALSE(Slot(0)->IsWaitRefresh());
}

struct Absence {
    int Minutes;
    int Coins;
    const char* Text;
};

class Offline : public FarmTest, public testing::WithParamInterface<Absence> {};

TEST_P(Offline, PaysForALongAbsenceOnce) {
    const auto [minutes, coins, text] = GetParam();
    Data::Persistent::sDateTime("LastExitTime").SetDateTimeValue(WallTime.AddMinutes(-minutes));
    Launch();
    ASSERT_EQ(Page(), coins > 0 ? "UIOfflineEarnings" : "UIReady");

    if (coins > 0) {
        EXPECT_EQ(OfflineEarnings::Ins()->GetTime(), text);
        UIOfflineEarnings::Ins()->GetEarn();
        UIOfflineEarnings::Ins()->GetEarn();
        EXPECT_EQ(Farm::Coins(), coins) << "paid once, before the coins fly";
        Suspend();
        EXPECT_EQ(Farm::Coins(), coins);
    }
    // The launch has moved the exit time up to now, with or without a payout, so the same absence
    // cannot count twice.
    EXPECT_LT((WallTime - SaveManager::Ins()->LastExitTime.DateTimeValue()).TotalSeconds(), 1);
    RunSeconds(CoinFlight);
    EXPECT_EQ(Farm::Coins(), coins);
    EXPECT_EQ(Page(), "UIReady");
}

// Sixty minutes pay nothing, and 61 pay 610, which is 10 coins a minute. Two days pay 14400, the
// sum for 1440 minutes, so the paid time is capped at 24 hours.
INSTANTIATE_TEST_SUITE_P(Minutes, Offline,
                         testing::Values(Absence{60, 0, ""}, Absence{61, 610, "0101"}, Absence{2880, 14400, "2400"}));

}  // namespace

}  // namespace Tavo::Testing
