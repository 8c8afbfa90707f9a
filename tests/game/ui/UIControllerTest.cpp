/*
 * Runs a UI controller on small scenes written as YAML and checks which pages it shows, covers,
 * uncovers and hides. The test pages write what they are asked to do into one shared string, which
 * a test reads back to check the calls and their order. Pages come from the controller's children,
 * from templates loaded by name, or from the root that an AB test picks. The last test turns to
 * items that follow scene objects across the screen.
 */
#include "game/ui/pages/UIController.h"

#include <fmt/format.h>

#include "engine/platform/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/core/app/UIEvent.h"
#include "game/core/view/CameraManager.h"
#include "game/ui/animation/UIAnimation.h"
#include "game/ui/buttons/UIBack.h"
#include "game/ui/buttons/UIButtonClose.h"
#include "game/ui/buttons/UIButtonShowUI.h"
#include "game/ui/pages/UIPageOf.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

/// What the pages were asked to do, in order.
std::string Calls;

// Show and Hide run the base page first, so pages really turn on and off while the log grows. The
// first argument follows the name directly: Show<PageA>(1) logs "+A1 ", and a call without
// arguments logs "+A ".
template <class T>
struct LoggingPage : UIPageOf<T> {
    void Show(Arguments args) override {
        UIPage::Show(args);
        Calls += fmt::format("+{}{} ", this->Name(), args.empty() ? "" : args[0].ToString());
    }
    void Hide() override {
        UIPage::Hide();
        Calls += fmt::format("-{} ", this->Name());
    }
    // Only logs. A page that stayed visible under another gets this call when it is uncovered,
    // while one that had been hidden gets Show again.
    void RestoreShow() override { Calls += fmt::format("={} ", this->Name()); }
};

struct PageA : LoggingPage<PageA> {};
struct PageB : LoggingPage<PageB> {};
struct PageC : LoggingPage<PageC> {};
struct Nameplate : UIFollowSceneObjectOf<Player> {};

class UIControllerTest : public Testing::SmallSceneTest {
protected:
    // The scenes refer to these types by name, so they must be registered before the first Build.
    UIControllerTest() { Registry::Register<PageA, PageB, PageC, Nameplate>(); }

    static Ref<UIController> UI() { return UIController::Ins(); }
    // Empties the log as it reads it, so an expectation covers just the calls since the last read.
    static std::string TakeCalls() { return std::exchange(Calls, ""); }

    // B is its own close button and starts inactive. Spare is a second PageC; "+C" in the log
    // shows that the first one stands for the type.
    void BuildPages() {
        Build<UIController>(R"(
Components: { RectTransform: , Canvas: , UIController: }
Children:
  - { Name: A, Components: { RectTransform: , PageA: , UIBack: } }
  - { Name: B, Active: false, Components: { RectTransform: , PageB: { BtnClose: . }, Image: , Button: , UIBack: } }
  - { Name: C, Components: { RectTransform: , PageC: , UIBack: } }
  - { Name: Spare, Components: { RectTransform: , PageC: } })");
    }
};

TEST_F(UIControllerTest, CoversAndUncoversPages) {
    BuildPages();
    EXPECT_FALSE(PageA::Ins()->IsActiveAndEnabled() || PageB::Ins()->IsActiveAndEnabled());

    UI()->Show<PageA>(1);
    UI()->Show<PageB>(2);
    // B is current already, so asking again logs nothing.
    UI()->Show<PageB>(3);
    EXPECT_EQ(TakeCalls(), "+A1 -A +B2 ");
    EXPECT_FALSE(PageA::Ins()->IsActiveAndEnabled());

    UI()->ShowWithHideLast<PageC>(false);
    // A still lies under B and C, so the controller goes back to it: C hides, B is restored and
    // then hidden, and A shows again. The log has "+A " and not "+A4 ", so the new argument is not
    // passed on.
    UI()->Show<PageA>(4);
    EXPECT_EQ(TakeCalls(), "+C -C =B -B +A ");
    EXPECT_EQ(UI()->Current, PageA::Ins());
    EXPECT_EQ(UI()->Last, PageB::Ins());

    // B left the stack on the way back to A, so this logs nothing, and the next entries come from
    // showing C.
    UI()->Hide<PageB>();
    UI()->Show<PageC>();
    std::string announced;
    Events::Sirrel::Listen(UIEvent::HidePage, [&](Arguments args) { announced += args[0].As<Ref<UIPage>>()->Name(); });
    // Works from the top down without restoring A in between. A is told to hide although C had
    // already covered it.
    UI()->HideAllPage();
    EXPECT_EQ(TakeCalls(), "-A +C -C -A ");
    EXPECT_EQ(announced, "CA");
    EXPECT_TRUE(UI()->PageStack.IsEmpty());
}

TEST_F(UIControllerTest, EveryWayBackClosesOnePage) {
    BuildPages();
    const auto close = Spawn<UIButtonClose>();
    close->OnClick();  // No page yet.

    const auto open = Build<UIButtonShowUI>("Components: { UIButtonShowUI: { Args: [x] } }");
    open->Type = TypeOf<PageB>();
    UI()->Show<PageA>();
    open->OnClick();
    Click(PageB::Ins());
    EXPECT_EQ(TakeCalls(), "+A -A +Bx -B +A ");

    UI()->ShowWithHideLast<PageB>(false);
    // With false the page below stays active, so A, B and C all have a live UIBack when Escape
    // arrives. One key press must close C alone, even over three frames.
    UI()->ShowWithHideLast<PageC>(false);
    Input::QueueKey(KeyCode::Escape, true);
    RunFrames(3);
    EXPECT_EQ(UI()->Current, PageB::Ins());
    close->OnClick();
    EXPECT_EQ(UI()->Current, PageA::Ins());
}

TEST_F(UIControllerTest, LoadsAMissingPageOnceAndIgnoresOneThatIsNowhere) {
    Build<UIController>("Components: { RectTransform: , Canvas: , UIController: }");
    Define("UI/PageA", "Components: { RectTransform: , PageA: }");
    Define("UI/PageB", "Components: { RectTransform: , PageB: }");

    // Neither a child nor a template provides PageC, so the log must start with the entry for
    // PageA.
    UI()->Show<PageC>();
    UI()->Show<PageA>();
    EXPECT_THAT(TakeCalls(), testing::StartsWith("+PageA"));

    UI()->PreLoadAsync<PageB>();
    UI()->PreLoadAsync<PageB>();
    // The number of frames that loading takes is not fixed, so this polls up to a bound. The ten
    // frames after it give the second request time to add a duplicate, which would raise the child
    // count above 2.
    for (int frame = 0; frame < 1'000'000 && !PageB::Ins(); ++frame) RunFrames();
    RunFrames(10);
    EXPECT_FALSE(PageB::Ins()->IsActiveAndEnabled());
    EXPECT_EQ(UI()->Trans->ChildCount(), 2);
}

TEST_F(UIControllerTest, ShowsTheRootThatTheABTestChose) {
    WriteAsset("Setting/ABTestSetting.yaml",
               "GroupList: [{ Group: UI, TestKey: New, ConfigList: [{ Key: Old }, { Key: New }] }]");
    Build<UIController>(R"(
Components:
  RectTransform:
  UIController:
    RootAbTest:
      EnableAbTest: true
      GroupKey: UI
      List: [{ ConfigKey: Old, RefValue: ./Old, IsCurrentConfig: true }, { ConfigKey: New, RefValue: ./New }, { ConfigKey: Gone }]
Children:
  - { Name: Old, Components: { RectTransform: }, Children: [{ Name: Plain, Components: { PageA: } }] }
  - { Name: New, Active: false, Components: { RectTransform: }, Children: [{ Name: Fancy, Components: { PageA: } }] })");

    // TestKey picks New, which outweighs the IsCurrentConfig mark on Old. Both roots hold a PageA,
    // so the name Fancy tells which root was searched.
    UI()->Show<PageA>();
    EXPECT_EQ(UI()->Current->Name(), "Fancy");
    EXPECT_TRUE(UI()->Current->IsActiveAndEnabled());
    EXPECT_FALSE(UI()->Trans->Find("Old")->GetSceneObject()->ActiveSelf());
}

TEST_F(UIControllerTest, ItemsStayOverTargetsOfTheirKind) {
    BuildPages();
    const auto camera =
        Build<Camera>("{ Tag: MainCamera, Position: [0, 0, -10], Components: { Camera: , CameraBrain: } }");
    const auto plate =
        Define<Nameplate>("Test/Plate", "Components: { RectTransform: , Nameplate: { Offset: [0, 40, 0] } }");
    const auto player = BuildPlayer();
    const auto named = UI()->ShowItem(plate, player);
    // A Nameplate follows a Player, so an entity of another kind leaves its Target empty. The
    // filter below finds it by that.
    const auto stray = UI()->ShowItem(plate, Spawn<EmptyEntity>());

    player->SetPositionX(1);
    RunFrames();
    EXPECT_NEAR(named->PositionX(), camera->WorldToScreenPoint({1, 0, 0}).X, 0.01f);
    EXPECT_NEAR(named->PositionY(), camera->WorldToScreenPoint({1, 0, 0}).Y + 40, 0.01f);

    UI()->HideAllItem([](auto item) { return !item->Target; });
    EXPECT_FALSE(stray->IsActiveAndEnabled());
    EXPECT_EQ(UI()->SceneItemList.Count(), 1);
}

}  // namespace

}  // namespace Tavo::Game
