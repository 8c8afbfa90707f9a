/*
 * Checks the smaller widgets one by one: timed refreshes, lists, tabs, toggles, animated panels,
 * touch input, tips, themes and notification markers. A test builds its widget from YAML, most
 * often under the fixture's canvas, then clicks, drags or lets time run and looks at the resulting
 * state. Where the order of events matters, listeners append to a string that is compared as a
 * whole. The expected numbers depend on the durations written in the scenes, so the two must be
 * changed together.
 */
#include "engine/platform/window/Screen.h"
#include "engine/reflect/Registry.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/runtime/timers/Timer.h"
#include "framework/tween/core/animation/TweenAnimation.h"
#include "framework/tween/core/players/VeloraPlayer.h"
#include "game/core/app/UIEvent.h"
#include "game/core/app/UITouchEvent.h"
#include "game/core/save/SaveState.h"
#include "game/kit/player/PlayerMove.h"
#include "game/ui/animation/UIAnimation.h"
#include "game/ui/animation/UITweenPlayerHandler.h"
#include "game/ui/animation/VeloraPlayerEventTrigger.h"
#include "game/ui/buttons/UIToggleButton.h"
#include "game/ui/buttons/UIToggleButtonGroup.h"
#include "game/ui/lists/UIListItem.h"
#include "game/ui/lists/UITab.h"
#include "game/ui/themes/ThemeSetting.h"
#include "game/ui/themes/UIThemeItem.h"
#include "game/ui/tips/UINotifyNode.h"
#include "game/ui/tips/UITip.h"
#include "game/ui/touch/UIFourWayControlPanel.h"
#include "game/ui/touch/UITouchCanvas.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

// Replaces the refresh with a counter, so a test sees how often the base class asks for one.
struct CountingWidget : UIBase {
    int Refreshes = 0;
    void Refresh(bool) override { ++Refreshes; }
};

// Negative numbers stand for items that refuse selection.
struct NumberItem : UIListItem<int> {
    bool CanSelect() override { return Data >= 0; }
};

struct NumberList : UIListOf<NumberItem, int> {};

class WidgetTest : public Testing::SmallSceneTest {
protected:
    // The scenes name these types, so registration comes before any Build.
    WidgetTest() { Registry::Register<CountingWidget, NumberItem, NumberList>(); }

    // Rows are added below the list itself, which is why a test can count them as its children.
    // Tick is the object that marks a selected row.
    Ref<NumberList> BuildList() {
        Define("Test/Row", "{ Components: { NumberItem: { SelectTip: ./Tick } }, Children: [{ Name: Tick }] }");
        return Build<NumberList>("Components: { NumberList: { ItemTemplate: Test/Row, ItemTrans: . } }");
    }

    /// Its child grows from nothing in half a second.
    Ref<UIBase> BuildAnimated(const std::string& handler) {
        // The handler text is spliced into UITweenPlayerHandler and decides what starts the tween:
        // "Control: ShowHide" or "Trigger: Click". AutoPlay is None, so the tween does not start
        // by itself. The Win event can start it in either case.
        return Build<UIBase>(R"(
Components: { Image: , UIBase: { UIAnimation: . }, UIAnimation: { AnimationList: [./Panel] } }
Children:
  - Name: Panel
    Components:
      VeloraPlayer: { Animation: { Duration: 0.5, AutoPlay: None, TweenerList: [{ Class: TweenScale, From: 0, To: 1, Duration: 0.5 }] } }
      VeloraPlayerEventTrigger: { TweenPlayer: ., Event: Win }
      UITweenPlayerHandler: { TweenPlayer: ., Target: .., )" +
                                 handler + " }",
                             Canvas);
    }

    // The tween scales the first child and not the widget, so this reads the child.
    static float PanelSize(Ref<UIBase> widget) { return widget->Trans->GetChild(0)->LocalScale().X; }

    const Ref<Transform> Canvas = SpawnCanvas();
};

TEST_F(WidgetTest, RefreshesInRealTimeAndOnlyWhileEnabled) {
    const auto widget = Build<CountingWidget>(
        "Components: { CountingWidget: { RefreshOnEnabled: true, AutoRefresh: true, AutoRefreshInterval: 0.3 } }");
    // Stops game time. The refreshes must go on in real time.
    Time::SetTimeScale(0);
    RunSeconds(1);
    // One on enabling, then one each at 0.3, 0.6 and 0.9 seconds.
    EXPECT_EQ(widget->Refreshes, 4);

    widget->AutoRefresh = false;
    widget->Hide();
    RunSeconds(1);
    EXPECT_EQ(widget->Refreshes, 4);
    // Hiding must also give the timer back, not merely silence it.
    EXPECT_EQ(Timers::Timer::Ins()->Count(), 0);
}

TEST_F(WidgetTest, AListTicksItsSelection) {
    const auto list = BuildList();
    // One character for each row, so "x.." means that the first of three is ticked.
    const auto ticks = [&] {
        std::string text;
        for (const auto& item : list->ItemList) text += item->SelectTip->ActiveSelf() ? 'x' : '.';
        return text;
    };
    list->Init(List<int>{5, -1, 7}, true);
    EXPECT_EQ(ticks(), "x..");
    // These are indices, not data. Index 1 holds -1, which CanSelect refuses, and 5 is past the
    // end, so both leave the tick on the third row. Index -1 brings it back to the first.
    for (const auto& [index, expected] : {std::pair{2, "..x"}, {1, "..x"}, {5, "..x"}, {-1, "x.."}}) {
        list->Select(index);
        EXPECT_EQ(ticks(), expected) << index;
    }
}

TEST_F(WidgetTest, AnEmptiedListLeavesItsOldItemsToOthers) {
    const auto first = BuildList();
    const auto second = BuildList();
    first->Init(List<int>{1, 2}, true);
    // Emptying gives the rows up, and the second list may then be handed the same objects. If the
    // first list still held on to them, emptying it again would take them away from the second.
    first->Init(std::nullopt, true);
    second->Init(List<int>{3, 4}, true);
    first->Init(List<int>(), true);
    EXPECT_EQ(second->ItemTrans->ChildCount(), 2);
}

TEST_F(WidgetTest, TabsSwitchPanelsAndAnnounceEveryClick) {
    const auto tab = Build<UITab>(R"(
Components: { RectTransform: , UITab: { DefaultPageIndex: 1, Tabs: [{ TabButton: ./Left, TabPanel: ./A }, { TabButton: ./Right, TabPanel: ./B }] } }
Children:
  - { Name: Left, Components: { RectTransform: { AnchoredPosition: [-100, 0] }, Image: } }
  - { Name: Right, Components: { RectTransform: { AnchoredPosition: [100, 0] }, Image: } }
  - Name: A
  - Name: B)",
                                  Canvas);
    EXPECT_FALSE(tab->Tabs[0].TabPanel->ActiveSelf());

    std::string heard;
    tab->Tabs[1].OnTabDeSelectAction += [&] { heard += "-"; };
    tab->Tabs[0].OnTabSelectAction += [&] { heard += "+"; };
    Events::Sirrel::Listen(UIEvent::SwitchTab, [&](Arguments args) { heard += args[0].ToString(); });
    Click(tab->Tabs[0].TabButton);
    Click(tab->Tabs[0].TabButton);
    // The first click leaves the old tab, enters the new one and then sends the event with index
    // 0. The second click changes nothing but still sends the event, hence the last 0.
    EXPECT_EQ(heard, "-+00");
    EXPECT_TRUE(tab->Tabs[0].TabPanel->ActiveSelf() && !tab->Tabs[1].TabPanel->ActiveSelf());
}

TEST_F(WidgetTest, OneToggleOfAGroupIsOn) {
    const auto group = Build<UIToggleButtonGroup>(R"(
Components: { RectTransform: , UIToggleButtonGroup: { DefaultActive: ./B, ToggleButtonList: [./A, ./B] } }
Children:
  - { Name: A, Components: { RectTransform: { AnchoredPosition: [-100, 0] }, Image: , Button: , UIToggleButton: { Button: ., ImgOn: . } } }
  - { Name: B, Components: { Image: , Button: , UIToggleButton: { Button: ., ImgOn: . } } })",
                                                  Canvas);
    const auto a = group->ToggleButtonList[0];
    const auto b = group->ToggleButtonList[1];
    EXPECT_TRUE(!a->GetState() && b->GetState());

    Click(a);
    EXPECT_TRUE(a->GetState() && !b->GetState());
    // The state flips at once while the picture fades, so b is off but still partly visible.
    // Within 0.2 seconds both fades are over.
    EXPECT_GT(b->ImgOn->Color().A, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(a->ImgOn->Color().A, 1);
    EXPECT_EQ(b->ImgOn->Color().A, 0);
}

TEST_F(WidgetTest, HidesAfterItsAnimationUnlessShownAgain) {
    const auto widget = BuildAnimated("Control: ShowHide");
    // Being shown starts the tween, which begins at scale 0.
    EXPECT_EQ(PanelSize(widget), 0);

    widget->Hide();
    RunSeconds(0.25f);
    // A quarter of a second is half of the tween's 0.5, so the size is about 0.5.
    EXPECT_NEAR(PanelSize(widget), 0.5f, 0.05f);
    // Comes while the hide is still playing and must cancel its end. Otherwise the widget would
    // switch itself off during the next 0.6 seconds.
    widget->Show({});
    RunSeconds(0.6f);
    EXPECT_TRUE(widget->IsActiveAndEnabled());
    EXPECT_EQ(PanelSize(widget), 1);

    widget->Hide();
    RunSeconds(0.6f);
    EXPECT_FALSE(widget->IsActiveAndEnabled());
    // Hiding a widget that is already inactive must not start an animation that could not finish.
    widget->Hide();
    EXPECT_FALSE(widget->UIAnimation->IsAnimating);
}

TEST_F(WidgetTest, ClicksAndEventsPlayTweens) {
    const auto widget = BuildAnimated("Trigger: Click");
    Click(widget);
    RunFrames(2);
    EXPECT_LT(PanelSize(widget), 0.2f);
    RunSeconds(0.6f);
    // The panel has to be at full size here, or a small size after Win would not prove that the
    // tween started over.
    ASSERT_EQ(PanelSize(widget), 1);

    EntityBase::Dispatch(GameEvent::Win);
    RunFrames(2);
    EXPECT_LT(PanelSize(widget), 0.2f);
}

TEST_F(WidgetTest, SwipesBecomeDirections) {
    SpawnAt<Image>(Canvas, {0, 0, 500, 500})->GetSceneObject()->AddComponent<UIFourWayControlPanel>();
    std::string heard;
    using enum UITouchEvent;
    // Captures the event by value, because the listeners outlive the loop variable.
    for (const auto event : {Up, Down, Left, Right, Horizontal, Vertical})
        Events::Sirrel::Listen(event, [&heard, event] { heard += Value(event).ToString(); });

    // The drags follow one another on the same panel, so their order matters. The second goes
    // right again and is silent, though the equally long one to the left is announced with its
    // axis. On an exact diagonal the vertical direction wins.
    for (const auto& [swipe, expected] : {std::pair{Vector2(150, 20), "RightHorizontal"},
                                          {{100, 0}, ""},
                                          {{-100, 0}, "LeftHorizontal"},
                                          {{0, 100}, "UpVertical"},
                                          {{-100, -100}, "DownVertical"}}) {
        Drag({250, 250}, Vector2(250, 250) + swipe);
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
}

TEST_F(WidgetTest, TheTouchCircleShowsOnlyWhileThePlayerMaySteer) {
    const auto player = BuildPlayer();
    const auto touch = Build<UITouchCanvas>(R"(
Components: { RectTransform: { Dock: Fill }, Image: , UITouchCanvas: { Circle: ./Circle } }
Children: [{ Name: Circle, Active: false, Components: { RectTransform: } }])",
                                            Canvas);
    const auto width = static_cast<float>(Screen::Width());

    Press({width / 2, width / 4});
    // Positions are in canvas units, not pixels. The canvas is 1080 wide, so half the screen's
    // width becomes 540 and a quarter becomes 270, whatever the window measures.
    EXPECT_EQ(touch->Circle->AnchoredPosition(), Vector2(540, 270));
    Release();
    player->Move->DisableMove(true);
    Press({10, 10});
    EXPECT_FALSE(touch->Circle->GetSceneObject()->ActiveSelf());
}

TEST_F(WidgetTest, EachTipStaysForItsOwnTime) {
    Define("Test/Tip", "Components: { Text: , UITipItem: { Text: ., Duration: 1 } }");
    Build<UITip>("Components: { RectTransform: , UITip: { DefaultTipTemplate: Test/Tip } }", Canvas);
    // The template has no picture, so an empty sprite must be accepted and the chain must go on to
    // the text.
    const auto first = UITip::Ins()->ShowTip({30, 40, 0})->Set(Shared<Sprite>())->Set("+5", Color::Red());
    EXPECT_EQ(first->Rect->AnchoredPosition(), Vector2(30, 40));
    EXPECT_EQ(first->Text->Content(), "+5");

    RunSeconds(0.5f);
    const auto second = UITip::Ins()->ShowTip();
    RunSeconds(0.6f);
    // At 1.1 seconds the first tip has outlived its one second, while the second is only 0.6 old.
    EXPECT_TRUE(!first->IsActiveAndEnabled() && second->IsActiveAndEnabled());
}

TEST_F(WidgetTest, ThemesAndMarkersAreReadOnEnabling) {
    WriteAsset("Setting/ThemeSetting.yaml", "DataList: [{ Key: Winter, ItemList: [{ Key: Tree }] }]");
    // One assignment puts the sprite into the setting and into pine. The file must be written
    // before the setting is first read.
    const auto pine = ThemeSetting::Ins()->GetThemeItem("Winter", "Tree")->Image = MakeShared<Sprite>();
    const auto themed =
        Build<UIThemeItem>("Components: { Image: , UIThemeItem: { Image: ., ThemeKey: Winter, ItemKey: Tree } }");
    themed->ThemeKey = "Summer";
    // No theme is called Summer, so the refresh keeps the sprite it had.
    themed->RefreshTheme();
    EXPECT_EQ(themed->Image->Sprite(), pine);

    // A saved value outweighs DefaultState, so the dot stays hidden despite the default of true.
    SaveState::SetBool("News", false);
    const auto marker = Build<UINotifyNode>("{ Components: { UINotifyNode: { Key: News, DefaultState: true, ShowObj: "
                                            "./Dot } }, Children: [{ Name: Dot }] }");
    EXPECT_FALSE(marker->ShowObj->ActiveSelf());
}

}  // namespace

}  // namespace Tavo::Game
