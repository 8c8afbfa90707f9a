/*
 * Checks two kinds of rewarded video offer: a button that pays after a whole video, and a pop-up
 * page that decides whether it may be shown. The tests play the advert side by hand, loading,
 * finishing or closing a video, then run frames so that the outcome can reach the main thread.
 * What the button was told is gathered in one string and compared as text.
 */
#include "engine/reflect/Registry.h"
#include "engine/ui/controls/Button.h"
#include "framework/runtime/async/EngineThread.h"
#include "game/ui/buttons/UIRvButton.h"
#include "game/ui/pages/UIRvPopUpWindow.h"
#include "tests/support/game/ScriptedAds.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

std::string Heard;

struct DoubleCoins : UIRvButton {
protected:
    void OnRvSuccess() override { Heard += "paid "; }
    void OnRvFail() override { Heard += "refused "; }
};

struct SpinOffer : UIRvPopUpWindow<SpinOffer> {};
struct OtherPage : UIPageOf<OtherPage> {};

class RewardedOfferTest : public Testing::SmallSceneTest {
protected:
    RewardedOfferTest() {
        Registry::Register<DoubleCoins, SpinOffer, OtherPage>();
        Async::EngineThread::Init();  // A start-up hook, which hands rewards to the main thread.
    }

    // Film and Grey stand for the two looks of the button, with a video ready and without one.
    Ref<DoubleCoins> BuildButton() {
        return Build<DoubleCoins>(R"(
Components: { Image: , Button: , DoubleCoins: { RvKey: Coins, Button: ., RvActiveObj: ./Film, RvDisableObj: ./Grey } }
Children: [{ Name: Film }, { Name: Grey }])",
                                  SpawnCanvas());
    }

    // Reports the three signs apart, so a mixed state such as "usable grey" would stand out from
    // the two expected ones.
    static std::string Looks(Ref<DoubleCoins> button) {
        return std::string(button->Button->Interactable() ? "usable" : "idle") +
               (button->RvActiveObj->ActiveSelf() ? " film" : "") + (button->RvDisableObj->ActiveSelf() ? " grey" : "");
    }
};

TEST_F(RewardedOfferTest, AButtonWithoutAVideoIsIdleAndIgnoresClicks) {
    const auto button = BuildButton();
    button->Refresh(false);
    EXPECT_EQ(Looks(button), "idle grey");
    // Called directly and not by pointer, because the button is not interactable: OnClick has to
    // turn the click down itself and leave Counter alone.
    button->OnClick();
    EXPECT_EQ(button->Counter, 0);
    EXPECT_EQ(Heard, "");
    // Asking for a video without a channel logs errors, which are expected here.
    TakeErrors();
}

TEST_F(RewardedOfferTest, AButtonPaysForAWholeVideoAndLooksAgainEitherWay) {
    auto& video = Testing::OfferVideo("Coins");
    const auto button = BuildButton();
    button->Refresh(false);
    EXPECT_EQ(Looks(button), "usable film");

    Click(button);
    Testing::WatchToTheEnd(video);
    RunFrames(2);
    EXPECT_EQ(Heard, "paid ");
    EXPECT_EQ(Looks(button), "idle grey") << "the video was used up";

    video.OnLoad(true);
    button->OnClick();
    // Closed without being watched, so the click counts but pays nothing. Heard is not cleared in
    // between and shows both outcomes in order.
    video.OnClose();
    RunFrames(2);
    EXPECT_EQ(Heard, "paid refused ");
    EXPECT_EQ(button->Counter, 2);
    // Switching the object off and on starts the count again.
    button->GetSceneObject()->SetActive(false);
    button->GetSceneObject()->SetActive(true);
    EXPECT_EQ(button->Counter, 0);
}

TEST_F(RewardedOfferTest, APopUpWaitsForItsSwitchAVideoAndItsInterval) {
    WriteAsset("Setting/ABTestSetting.yaml", "GroupList: [{ Group: RVPopUp, ConfigList: [{ Key: A, Value: True }] }]");
    Build<UIController>(R"(
Components: { RectTransform: , Canvas: , UIController: }
Children:
  - { Name: Offer, Components: { RectTransform: , SpinOffer: { ShowInterval: 30 } } }
  - { Name: Other, Components: { RectTransform: , OtherPage: } })");
    const auto offer = UIController::Ins()->GetPage<SpinOffer>();
    // With another page on top, the offer is not refused for being the current one.
    UIController::Ins()->Show<OtherPage>();
    EXPECT_FALSE(offer->CanShow()) << "no video is ready";
    TakeErrors();

    Testing::OfferVideo("Spin");
    EXPECT_TRUE(offer->CanShow()) << "the first showing is never held back";
    UIController::Ins()->Show<SpinOffer>();
    EXPECT_FALSE(offer->CanShow()) << "it is on top";
    UIController::Ins()->Show<OtherPage>();
    EXPECT_FALSE(offer->CanShow()) << "it was shown a moment ago";
    // The video is still ready, since showing the page did not play it; the 30 seconds of
    // ShowInterval are what was missing.
    RunSeconds(30);
    EXPECT_TRUE(offer->CanShow());
}

/// Without a channel, asking for a video would log an error.
TEST_F(RewardedOfferTest, APopUpThatIsSwitchedOffNeverAsksForAVideo) {
    WriteAsset("Setting/ABTestSetting.yaml", "GroupList: [{ Group: RVPopUp, ConfigList: [{ Key: A, Value: False }] }]");
    Build<UIController>("Components: { RectTransform: , Canvas: , UIController: }\nChildren: [{ Name: Offer, "
                        "Components: { RectTransform: , SpinOffer: } }]");
    EXPECT_FALSE(UIController::Ins()->GetPage<SpinOffer>()->CanShow());
}

}  // namespace

}  // namespace Tavo::Game
