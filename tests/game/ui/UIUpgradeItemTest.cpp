/*
 * Builds an upgrade widget on a three-row price table and checks what it shows, charges and
 * announces. The fixture writes the table and sets up a level with a save key before a widget is
 * built, then collects the events it hears in one string. A purchase goes from the button through
 * the balance to the saved level, and the upgrade event makes other widgets on the same data
 * refresh. The last test checks how costs and balances are written as text.
 */
#include "game/ui/upgrade/UIUpgradeItem.h"

#include "engine/reflect/Registry.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/core/upgrade/UpgradeData.h"
#include "game/core/upgrade/UpgradeInfo.h"
#include "game/ui/upgrade/UIBalanceCounter.h"
#include "game/ui/upgrade/UICostInfo.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

// Its name ties together the table Config/WheelData.csv and the Type in the widget's scene.
struct WheelData : CostUpgradeData {};

class UIUpgradeItemTest : public Testing::SmallSceneTest {
protected:
    UIUpgradeItemTest() {
        Registry::Register<WheelData>();
        // A row's cost is the price of leaving that row: 30 leads from Wood to Iron and 60 from
        // Iron to Steel. Steel is the last row and costs 0.
        WriteAsset("Config/WheelData.csv", "ID,Value,Description,CostCoin\n1,2.5,Wood,30\n2,4,Iron,60\n3,8,Steel,0\n");
        LevelManager::Ins()->Level = Spawn<Level>();
        // The level must be in place first, because CurrentLevel is used to reach it. With
        // SaveMode Level the progress belongs to this key.
        EntityBase::CurrentLevel()->SaveKey = "01";
        Events::Sirrel::Listen(GameEvent::Upgrade, [this] { Heard += "Upgrade "; });
        Events::Sirrel::Listen(GameEvent::Reward, [this] { Heard += "Reward "; });
    }

    // Buy serves twice, its Image as the progress bar and its Button as the upgrade button. The
    // widget refreshes on Upgrade and LoadLevel, and sends Reward itself after an upgrade.
    Ref<UIUpgradeItem> BuildWidget() {
        return Build<UIUpgradeItem>(R"(
Components:
  RectTransform:
  UIUpgradeItem:
    UpgradeInfo: { Type: WheelData, SaveMode: Level }
    TriggerRefreshEvent: [Upgrade, LoadLevel]
    DispatchUpgradeEvent: [Reward]
    Description: ./Name
    ValueText: ./Value
    LevelProgress: ./Buy
    UpgradeBtn: ./Buy
    MaxLevelObj: ./Max
    CostInfo: ./Cost
Children:
  - { Name: Name, Components: { RichText: } }
  - { Name: Value, Components: { RichText: } }
  - { Name: Max }
  - { Name: Cost, Components: { RichText: , UICostInfo: { ShowSaveValue: false, Coin: { TextValue: . } } } }
  - { Name: Buy, Components: { Image: , Button: } })",
                                    SpawnCanvas());
    }

    // Joins the three texts in one string, such as "Wood 2.5 for 30".
    static std::string Shown(Ref<UIUpgradeItem> widget) {
        return widget->Description->Content() + " " + widget->ValueText->Content() + " for " +
               widget->CostInfo->Coin.TextValue->Content();
    }

    /// The level is only a stand-in, with nothing to save on quitting.
    void TearDown() override { LevelManager::Ins()->Level = nullptr; }

    std::string Heard;
};

TEST_F(UIUpgradeItemTest, SellsRowAfterRowUpToTheLast) {
    const auto widget = BuildWidget();
    EXPECT_EQ(Shown(widget), "Wood 2.5 for 30");
    EXPECT_FALSE(widget->MaxLevelObj->ActiveSelf());

    Click(widget->UpgradeBtn);
    // The balance starts at 100, so 100 - 30 leaves 70, and the next purchase leaves 70 - 60 = 10.
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(Heard, "Upgrade Reward ");
    EXPECT_EQ(Shown(widget), "Iron 4 for 60");
    // Level 2 of 3 rows.
    EXPECT_FLOAT_EQ(widget->LevelProgress->FillAmount(), 2.0f / 3);

    Click(widget->UpgradeBtn);
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(widget->MaxLevelObj->ActiveSelf());
    EXPECT_FALSE(widget->UpgradeBtn->GetSceneObject()->ActiveSelf());
}

TEST_F(UIUpgradeItemTest, ARefusedUpgradeAnnouncesNothing) {
    const auto widget = BuildWidget();
    // One coin less than the first price of 30.
    SetCoins(29);  // Behind the widget's back, so its button is still lit.
    Click(widget->UpgradeBtn);
    EXPECT_EQ(Heard, "");
    EXPECT_EQ(Coins(), 29);
    // The refused click also refreshes the button, which is now dark.
    EXPECT_FALSE(widget->UpgradeBtn->Interactable());

    widget->OnUpgradeRvClick();  // No advert channel runs.
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(widget->LevelIndex(), 1);

    // With true the upgrade is free: it succeeds with 29 coins against a price of 30 and leaves
    // them untouched.
    EXPECT_TRUE(widget->UpgradeImpl(true));
    EXPECT_EQ(widget->LevelIndex(), 2);
    EXPECT_EQ(Coins(), 29);
}

TEST_F(UIUpgradeItemTest, FollowsOtherWidgetsAndTheLevel) {
    const auto watching = BuildWidget();
    const auto sleeping = BuildWidget();
    // A hidden widget misses the Upgrade event and keeps its old text. Show has to catch up with
    // what happened meanwhile.
    sleeping->Hide();
    BuildWidget()->OnUpgradeClick();
    EXPECT_EQ(Shown(watching), "Iron 4 for 60");
    EXPECT_EQ(Shown(sleeping), "Wood 2.5 for 30");
    sleeping->Show({});
    EXPECT_EQ(Shown(sleeping), "Iron 4 for 60");

    // Progress is kept per save key, so under "02" the wheel is back at its first row once
    // LoadLevel has been heard.
    EntityBase::CurrentLevel()->SaveKey = "02";
    EntityBase::Dispatch(GameEvent::LoadLevel);
    watching->OnUpgradeClick();
    // 100 - 30 for the third widget's upgrade, then 30 again. Had the level carried over, the
    // second price would have been 60 and left 10.
    EXPECT_EQ(Coins(), 40);
}

TEST_F(UIUpgradeItemTest, CostsAndCountersShowWholeShortAmounts) {
    const auto cost = Build<UICostInfo>(R"(
Components: { UICostInfo: { Coin: { ActiveRoot: ./Coins, TextValue: ./Coins, ShowBigNumber: true } } }
Children: [{ Name: Coins, Components: { RichText: } }])");
    // Halves go to the even neighbour, so 2.5 gives "2" and 3.5 gives "4". A negative price reads
    // "0", and its root is hidden as for any price that is not above zero.
    for (const auto& [price, text] : {std::pair{2.5f, "2"}, {3.5f, "4"}, {1234, "1.23K"}, {-3, "0"}}) {
        cost->Refresh(price, 0);
        EXPECT_EQ(cost->Coin.TextValue->Content(), text);
        EXPECT_EQ(cost->Coin.ActiveRoot->ActiveSelf(), price > 0);
    }
    // Without a price the text shows the balance, still at its starting 100.
    cost->Refresh(false);
    EXPECT_EQ(cost->Coin.TextValue->Content(), "100");

    const auto counter =
        Build<UICoinBigNumber>("Components: { Text: { Content: Coins }, UICoinBigNumber: { Text: . } }");
    // A balance is cut down and not rounded, so 7.9 reads "7" and nobody sees a coin they do not
    // have yet.
    for (const auto& [coins, text] :
         {std::pair{Decimal(0), "0"}, {Decimal(79) / 10, "7"}, {Decimal(5'670'000'000), "5.67B"}}) {
        SaveManager::Ins()->Coin.SetValue(coins);
        RunFrames();
        EXPECT_EQ(counter->Text->Content(), text);
    }

    // Its text is optional: a counter without one still follows the balance, and logs nothing.
    Build<UICoinBigNumber>("Components: { UICoinBigNumber: }");
    Build<UIDiamondBigNumber>("Components: { UIDiamondBigNumber: }");
    SaveManager::Ins()->Coin.SetValue(Decimal(12));
    SaveManager::Ins()->Diamond.SetValue(3);
    RunFrames();
}

}  // namespace

}  // namespace Tavo::Game
