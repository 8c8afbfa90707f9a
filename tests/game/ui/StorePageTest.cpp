/*
 * Runs the avatar store as a player would use it: unlocking, buying and selecting looks by
 * pointer, paying by video, and buying one at random. The fixture writes the setting and the item
 * template, Open builds the page around them, and the tests then click parts of the items. They
 * compare which parts are shown with the state in AvatarSetting and with the coins, which start at
 * 100. The setting has to be in place before Open, as the page makes its items from it.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/RichText.h"
#include "framework/runtime/async/EngineThread.h"
#include "game/ui/store/UIAvatarStore.h"
#include "game/ui/store/UIItemGroupStore.h"
#include "tests/support/game/ScriptedAds.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

/// A store of four looks, of which the first is owned, the second free to take, and the last not listed.
class StorePageTest : public Testing::SmallSceneTest {
protected:
    StorePageTest() {
        Async::EngineThread::Init();  // A start-up hook, which hands rewards to the main thread.
        // Costs goes by the number of purchases made, not by the look. PreUnlock without PreBuy
        // makes the second look unlocked but not owned, so it can be bought from the start.
        WriteAsset("Setting/AvatarSetting.yaml", R"(
Costs: [30, 50, 70]
UnlockValues: [100]
Datas:
  - { PreUnlock: true, PreBuy: true, Icon: Icon/Product/Hay, PreviewTemplate: Test/Hay }
  - { PreUnlock: true, Icon: Icon/Product/Corn, UnGetIcon: Icon/Lock, PreviewTemplate: Test/Corn }
  - { Icon: Icon/Product/Pumpkin, UnGetIcon: Icon/Lock, PreviewTemplate: Test/Pumpkin }
  - { Show: false }
)");
        for (const char* look : {"Hay", "Corn", "Pumpkin"}) Define(std::string("Test/") + look, "Name: Preview");
        // Unlock and Buy share one place, and so do their two video buttons. That works because an
        // item shows one of a pair at a time: a locked look offers to unlock, an unlocked look
        // that is not owned offers to buy. The pictures that lie over the item are no raycast
        // targets, so a click there reaches the item's own Button, which calls Select.
        Define("Test/AvatarItem", R"(
Components:
  RectTransform: { SizeDelta: [300, 420] }
  Image: { Color: Paper, CornerRadius: 36 }
  UIAvatarItem: { Icon: ./Icon, UnGetIcon: ./UnGet, Locked: ./UnGet, UnBuy: ./Price, Highlight: ./Glow,
                  SelectState: ./Tick, UnlockBtn: ./Unlock, BuyBtn: ./Buy, RewardUnlockBtn: ./VideoUnlock,
                  RewardBuyBtn: ./VideoBuy }
  Button: { OnClick: [{ Target: ".:UIAvatarItem", Method: Select }] }
Children:
  - { Name: Glow, Components: { RectTransform: { Dock: Fill, SizeDelta: 24 }, Image: { Color: Gold, CornerRadius: 48, RaycastTarget: false } } }
  - { Name: Icon, Components: { RectTransform: { Dock: Top, AnchoredPosition: [0, -40], SizeDelta: 200 }, Image: { RaycastTarget: false } } }
  - { Name: UnGet, Components: { RectTransform: { Dock: Top, AnchoredPosition: [0, -90], SizeDelta: 100 }, Image: { RaycastTarget: false } } }
  - { Name: Tick, Components: { RectTransform: { Dock: TopRight, SizeDelta: 80 }, Image: { Sprite: Icon/Check, RaycastTarget: false } } }
  - { Name: Price, Template: UI/Widget/Label, Components: { RectTransform: { Dock: Bottom, AnchoredPosition: [0, 150] }, RichText: { Content: "?", FontSize: 40 } } }
  - Name: Unlock
    Components:
      RectTransform: { Dock: Bottom, AnchoredPosition: [-60, 60], SizeDelta: [110, 90] }
      Image: { Color: Water, CornerRadius: 20 }
      Button: { OnClick: [{ Target: "..:UIAvatarItem", Method: Unlock }] }
  - Name: Buy
    Components:
      RectTransform: { Dock: Bottom, AnchoredPosition: [-60, 60], SizeDelta: [110, 90] }
      Image: { Color: Go, CornerRadius: 20 }
      Button: { OnClick: [{ Target: "..:UIAvatarItem", Method: Buy }] }
  - Name: VideoUnlock
    Components:
      RectTransform: { Dock: Bottom, AnchoredPosition: [60, 60], SizeDelta: [110, 90] }
      Image: { Color: Tomato, CornerRadius: 20 }
      Button: { OnClick: [{ Target: "..:UIAvatarItem", Method: RewardUnlock }] }
  - Name: VideoBuy
    Components:
      RectTransform: { Dock: Bottom, AnchoredPosition: [60, 60], SizeDelta: [110, 90] }
      Image: { Color: Tomato, CornerRadius: 20 }
      Button: { OnClick: [{ Target: "..:UIAvatarItem", Method: RewardBuy }] }
)");
    }

    /// Opens the store's page, as the ready page's button would.
    Ref<UIAvatarStore> Open() {
        // The page starts inactive, and Show opens it. BuyAnimaInterval is the time one highlight
        // lasts in the random purchase, so the frame counts in the last test depend on it.
        Build<UIController>(R"(
Components: { RectTransform: , Canvas: , UIController: }
Children:
  - Name: Store
    Active: false
    Components:
      RectTransform: { Dock: Fill, SizeDelta: 0 }
      Image: { Color: Parchment }
      UIAvatarStore: { ItemTemplate: Test/AvatarItem, ItemTrans: ./Items, BtnBuy: ./Random, TextCost: ./Random/Cost,
                       PreviewTrans: ./Preview, BuyAnimaInterval: 0.25 }
    Children:
      - Name: Items
        Components:
          RectTransform: { Dock: Center, SizeDelta: [1000, 420] }
          HorizontalLayoutGroup: { Spacing: 40, ChildAlignment: Center }
      - Name: Random
        Components:
          RectTransform: { Dock: Bottom, AnchoredPosition: [0, 300], SizeDelta: [420, 140] }
          Image: { Color: Go, CornerRadius: 36 }
          Button: { OnClick: [{ Target: "..:UIAvatarStore", Method: Buy }] }
        Children:
          - { Name: Cost, Template: UI/Widget/Label, Components: { RectTransform: { Dock: Center } } }
      - { Name: Preview, Components: { RectTransform: { Dock: Top, AnchoredPosition: [0, -300] } } }
)");
        UIController::Ins()->Show<UIAvatarStore>();
        // Lets a frame pass before a test reads the items or clicks them.
        RunFrames();
        return UIAvatarStore::Ins();
    }

    /// Whether each item's part of that name is shown, as in "x.-": shown, hidden, missing.
    static std::string Shows(Ref<UIAvatarStore> page, const std::string& part) {
        std::string marks;
        // Marks follow the order of ItemInsList, so "..x" means the third item alone.
        for (const auto& item : page->ItemInsList) {
            const auto child = item->Trans->Find(part);
            marks += !child ? '-' : child->GetSceneObject()->ActiveSelf() ? 'x' : '.';
        }
        return marks;
    }

    // The item number counts from 0 in ItemInsList, which leaves out unlisted looks. In the
    // settings used here the unlisted look is the last one, so the number is also the look's index
    // in Datas.
    static Ref<SceneNode> Part(Ref<UIAvatarStore> page, int item, const std::string& part) {
        return page->ItemInsList[item]->Trans->Find(part);
    }
};

TEST_F(StorePageTest, AVariantIsUnlockedBoughtAndSelectedByPointerAndKeptForTheNextRun) {
    const auto page = Open();
    ASSERT_EQ(page->ItemInsList.Count(), 3) << "the unlisted look has no item";
    EXPECT_EQ(Shows(page, "Tick"), "x..");
    EXPECT_EQ(Shows(page, "Unlock"), "..x");
    EXPECT_EQ(Shows(page, "Buy"), ".x.");
    EXPECT_EQ(Shows(page, "VideoBuy"), "...") << "no advert channel runs";
    EXPECT_EQ(page->TextCost->Content(), "30");
    // With no channel running, looking for videos logs errors; they are taken here so that they do
    // not mix with later ones.
    EXPECT_FALSE(TakeErrors().empty());

    Click(Part(page, 2, "Unlock"));
    // A click on the item itself asks to select it, but this look is unlocked and not yet bought.
    Click(page->ItemInsList[2]);
    EXPECT_EQ(Shows(page, "Tick"), "x..") << "a look that is not owned cannot be worn";
    EXPECT_EQ(Shows(page, "Buy"), ".xx");
    EXPECT_TRUE(page->BtnBuy->GetSceneObject()->ActiveSelf()) << "the unlisted look is still locked";

    Click(Part(page, 2, "Buy"));
    // 100 coins less the first cost of 30; the unlocking before it was free. Buying also selects
    // the look, so the tick moves.
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(Shows(page, "Tick"), "..x");
    EXPECT_EQ(Shows(page, "Price"), ".x.");
    ASSERT_TRUE(page->PreviewInstance);
    EXPECT_EQ(page->PreviewInstance->GetTransform()->Parent(), page->PreviewTrans);

    Click(page->ItemInsList[0]);
    // Bought second, so it costs 50 although it stands before the other in the list: 70 - 50 = 20.
    Click(Part(page, 1, "Buy"));
    EXPECT_EQ(Coins(), 20) << "the second purchase costs the second price";
    TakeErrors();

    // Load makes a new object from what was saved. BuyCount is 2, as the look owned through PreBuy
    // is not counted.
    const auto reloaded = AvatarSetting::Load();
    EXPECT_EQ(reloaded->SelectIndex(), 1);
    EXPECT_EQ(reloaded->BuyCount(), 2);
    EXPECT_TRUE(reloaded->Datas[2]->IsUnLock.Value() && reloaded->Datas[2]->IsBuy.Value());
    EXPECT_FALSE(reloaded->ExistNeedShow()) << "both were worn";
}

TEST_F(StorePageTest, VideosUnlockAndBuyWithoutCoins) {
    auto channel = Testing::ScriptedChannel<>::Start(
        {{"Avatar", {"unit"}}, {"Unlock Avatar", {"unit"}}, {"Buy Avatar", {"unit"}}});
    // The videos are loaded before the page opens, so it finds them ready when it first decides
    // which buttons to show.
    for (const char* key : {"Avatar", "Unlock Avatar", "Buy Avatar"}) channel->Video(key).OnLoad(true);
    const auto page = Open();
    EXPECT_EQ(Shows(page, "VideoUnlock"), "..x");
    EXPECT_EQ(Shows(page, "VideoBuy"), ".x.");

    Click(Part(page, 2, "VideoUnlock"));
    EXPECT_EQ(channel->Video("Unlock Avatar").ShowRequests, 1);
    Testing::WatchToTheEnd(channel->Video("Unlock Avatar"));
    // The reward is handed to the main thread, so frames have to run before the look is unlocked.
    RunFrames(2);
    EXPECT_TRUE(AvatarSetting::Ins()->Datas[2]->IsUnLock.Value());
    channel->Video("Unlock Avatar").OnLoad(true);
    page->Refresh(false);
    EXPECT_EQ(Shows(page, "VideoBuy"), ".xx");

    Click(Part(page, 2, "VideoBuy"));
    channel->Video("Buy Avatar").OnClose();
    RunFrames(2);
    EXPECT_EQ(Shows(page, "Tick"), "x..") << "a video left early pays nothing";

    channel->Video("Buy Avatar").OnLoad(true);
    Click(Part(page, 2, "VideoBuy"));
    Testing::WatchToTheEnd(channel->Video("Buy Avatar"));
    RunFrames(2);
    EXPECT_EQ(Shows(page, "Tick"), "..x");
    // Paying by video leaves both the coins and BuyCount alone, so it does not move the price on
    // to the next cost.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(AvatarSetting::Ins()->BuyCount(), 0);
}

TEST_F(StorePageTest, TheRandomPurchaseLightsEachCandidateTwiceAndBuysTheLast) {
    // Takes the place of the fixture's setting, so it has to come before Open. Looks 1 and 2 are
    // both locked, and which of them is bought is left open, so the checks below go by the last
    // one lit.
    WriteAsset("Setting/AvatarSetting.yaml", R"(
Costs: [30, 50]
Datas: [{ PreUnlock: true, PreBuy: true }, {}, {}, { Show: false }]
)");
    const auto page = Open();
    EXPECT_EQ(page->TextCost->Content(), "30");
    Click(page->BtnBuy);
    // The button is hidden while the highlights run, so it cannot be clicked for a second purchase
    // meanwhile.
    EXPECT_FALSE(page->BtnBuy->GetSceneObject()->ActiveSelf());

    std::vector<int> litFrames(3);
    int lastLit = -1;
    // Two looks, lit twice for 0.25 seconds, take 1 second or 60 frames, so 80 frames leave room
    // for the purchase at the end.
    for (int frame = 0; frame < 80; ++frame) {
        for (int i = 0; i < 3; ++i)
            if (page->ItemInsList[i]->Highlight->ActiveSelf()) ++litFrames[i], lastLit = i;
        RunFrames();
    }
    // Each of the two listed locked looks is lit twice, for a quarter of a second each time.
    EXPECT_EQ(litFrames[0], 0);
    // Two quarter seconds are 30 frames, and the margin of 2 allows for intervals that do not end
    // exactly on a frame.
    EXPECT_NEAR(litFrames[1], 30, 2);
    EXPECT_NEAR(litFrames[2], 30, 2);
    ASSERT_NE(lastLit, -1);
    EXPECT_EQ(AvatarSetting::Ins()->SelectIndex(), lastLit) << "the last one lit is bought and worn";
    EXPECT_TRUE(page->ItemInsList[lastLit]->Data->IsBuy.Value());
    EXPECT_EQ(Coins(), 70);
    EXPECT_TRUE(page->BtnBuy->GetSceneObject()->ActiveSelf()) << "locked looks remain";
    EXPECT_EQ(page->TextCost->Content(), "50");
    TakeErrors();
}

}  // namespace

}  // namespace Tavo::Game
