/*
 * Checks the avatar setting without a page: which look is unlocked next, what a purchase costs,
 * and what is still known when the setting is loaded anew.
 */
#include "framework/data/store/SaveData.h"
#include "game/ui/store/AvatarSetting.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

class StoreSettingTest : public Testing::SmallSceneTest {
protected:
    StoreSettingTest() {
        WriteAsset("Setting/AvatarSetting.yaml",
                   "{ Costs: [60, 50], Datas: [{ PreUnlock: true, PreBuy: true }, {}, {}] }");
    }
};

TEST_F(StoreSettingTest, UnlocksEachVariantInTurnAndRemembersWhichIsNext) {
    const auto store = AvatarSetting::Ins();
    const int first = store->UnlockIndex();
    ASSERT_THAT(first, testing::AnyOf(1, 2));
    // The next look may be 1 or 2, but once chosen it is kept. With an even draw on each load, all
    // eight would agree in about 1 run of 256.
    for (int load = 0; load < 8; ++load) EXPECT_EQ(AvatarSetting::Load()->UnlockIndex(), first);

    store->SetUnlockProgress(100);
    EXPECT_TRUE(store->CanUnlock());
    EXPECT_TRUE(store->CurrentUnlockData()->Unlock());
    EXPECT_FALSE(store->CanUnlock() || store->Datas[first]->Unlock());
    // The locked looks are 1 and 2, so 3 - first is the other one.
    EXPECT_EQ(store->UnlockIndex(), 3 - first);
    store->CurrentUnlockData()->Unlock();
    // Both looks are unlocked though neither is bought; with none left locked, the cost is -1.
    EXPECT_EQ(store->CurrentBuyCost(), -1);
}

TEST_F(StoreSettingTest, ThePriceGoesByTheNumberOfPurchases) {
    const auto store = AvatarSetting::Ins();
    store->Datas[2]->Unlock();
    EXPECT_TRUE(store->Datas[2]->Buy(true));
    // Look 2 is already owned and look 1 is still locked, so the coins stay at 100 - 60 = 40.
    EXPECT_FALSE(store->Datas[2]->Buy(true) || store->Datas[1]->Buy(true));
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(store->CurrentBuyCost(), 50);
    EXPECT_TRUE(Data::Persistent::sBool("Avatar_2_Buy").Value());

    // A bought look counts as needing to be shown until it is selected.
    EXPECT_TRUE(store->ExistNeedShow());
    store->Datas[2]->Select();
    const auto reloaded = AvatarSetting::Load();
    EXPECT_FALSE(reloaded->ExistNeedShow());
    EXPECT_EQ(reloaded->CurrentSelectData()->ID, 2);
}

}  // namespace

}  // namespace Tavo::Game
