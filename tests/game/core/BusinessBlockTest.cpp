/*
 * Checks how a player who stands on a locked block's till pays for it in steps, and how that
 * extends the row and outlives a reload. The fixture starts play and refreshes the row, so a test
 * begins with two blocks, 100 coins and a first price of 75. The tests then move the player, run
 * simulated seconds and compare the balance with the row.
 */
#include "engine/ui/text/RichText.h"
#include "game/core/business/BusinessBlockInfo.h"
#include "game/core/business/ItemUnlockBusinessBlock.h"
#include "game/core/level/LevelManager.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"
#include "tests/support/game/GameTest.h"

namespace Tavo::Game {
namespace {

class BusinessBlockTest : public Testing::GameTest {
protected:
    BusinessBlockTest() {
        StartPlaying();
        EntityBase::CurrentLevel()->RefreshBusinessBlocks();
    }

    static List<Ref<BusinessBlock>>& Row() { return EntityBase::CurrentLevel()->BusinessBlockInsList; }

    void StandOnTheFirstTill() {
        EntityBase::Player()->SetPosition(Row()[0]->UnLock->Position());
        RunSeconds(1.5f);
    }
};

TEST_F(BusinessBlockTest, PayingThePriceOnceUnlocksTheNextBlockAndLengthensTheRow) {
    ASSERT_EQ(Row().Count(), 2);
    EXPECT_FALSE(Row()[0]->First->ActiveSelf());

    StandOnTheFirstTill();
    EXPECT_EQ(Coins(), 25);
    ASSERT_EQ(Row().Count(), 3);
    EXPECT_EQ(Row()[2]->PositionX(), 20);
    EXPECT_TRUE(Row()[0]->First->ActiveSelf());
    EXPECT_FALSE(Row()[0]->UnLock->IsActiveAndEnabled());

    LevelManager::Ins()->LevelStart();
    // With the infos cleared first, the third block can only come back from what was stored.
    BusinessBlockInfo::Clear();
    EntityBase::CurrentLevel()->RefreshBusinessBlocks();
    ASSERT_EQ(Row().Count(), 3);
    EXPECT_TRUE(Row()[2]->IsActiveAndEnabled()) << "a reused level places its row again";
    EXPECT_TRUE(Row()[1]->Info->UnLock);
}

TEST_F(BusinessBlockTest, AShortBalanceIsRoundedDownAndWhatWasPaidIsStored) {
    // Steps of 1.5 coins: four of them, then one whole coin of the 1.4 that are left.
    SetCoins(Decimal::Parse("7.4"));
    StandOnTheFirstTill();
    EXPECT_EQ(Coins(), Decimal::Parse("0.4"));
    // 0.6 rounds down to no coins, so the till still asks for 75 - 7 = 68.
    SetCoins(Decimal::Parse("0.6"));
    RunSeconds(0.1f);
    EXPECT_EQ(Coins(), Decimal::Parse("0.6"));
    EXPECT_EQ(Decimal::Parse(Row()[0]->UnLock->TextCost->Content()), 68);

    BusinessBlockInfo::Clear();
    EXPECT_EQ(BusinessBlockInfo::GetInfo(0)->UnLockSpent, 7);
}

TEST_F(BusinessBlockTest, ThePriceGoesInOneStepAtEachIntervalOfTheStay) {
    // Ten steps of ten coins, one every half second.
    const auto till = Row()[0]->UnLock;
    Row()[0]->Data->CostCoin = 100;
    till->UnlockDuration = 5;
    till->EffectInterval = 0.5f;
    SetCoins(1000);
    EntityBase::Player()->SetPosition(till->Position());

    // The durations add up to 0.4, 1.1 and 1.7 seconds and steps fall at 0.5, 1.0 and 1.5, so 0, 2
    // and 3 of them are paid.
    for (auto [seconds, paid] : {std::pair{0.4f, 0}, {0.7f, 20}, {0.6f, 30}}) {
        RunSeconds(seconds);
        EXPECT_EQ(Coins(), 1000 - paid) << "after " << seconds << " s more";
    }
    EntityBase::Player()->SetPosition({0, 0, -50});
    RunSeconds(0.3f);
    EntityBase::Player()->SetPosition(till->Position());
    // The first stay ended 0.2 seconds into an interval. Had that been kept, 0.65 seconds would
    // now have paid a fourth step.
    RunSeconds(0.45f);
    EXPECT_EQ(Coins(), 970) << "a new stay starts its interval again";
}

TEST_F(BusinessBlockTest, APlayerRunByTheGamePaysNothing) {
    // The stay is the same one that costs 75 coins elsewhere; only this flag differs.
    EntityBase::Player()->State->IsPlayer = false;
    StandOnTheFirstTill();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Row().Count(), 2);
    EXPECT_EQ(Row()[0]->Info->UnLockSpent, 0);
}

}  // namespace
}  // namespace Tavo::Game
