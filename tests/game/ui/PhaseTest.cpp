/*
 * Takes a page that is one step of a sequence through its life: entering, completing during play,
 * offering the button to the next step, and leaving. Two small steps write their hooks into one
 * shared string, so the order of calls across both can be compared as text. The fixture builds the
 * cameras and pages, and the one test moves through them in stages that rely on the state left by
 * the stage before.
 */
#include "engine/reflect/Registry.h"
#include "game/ui/pages/UIPhase.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

/// What the steps were told, in order, and how many frames they were given.
std::string Heard;
int Updates = 0;

template <class T>
struct NotingPhase : UIPhase<T> {
protected:
    void OnEnter() override { Heard += "enter "; }
    void OnComplete() override { Heard += "complete "; }
    void OnExit() override { Heard += "exit "; }
    void OnUpdate(float) override { ++Updates; }
};

struct FirstStep : NotingPhase<FirstStep> {};
struct SecondStep : NotingPhase<SecondStep> {};

class PhaseTest : public Testing::SmallSceneTest {
protected:
    PhaseTest() {
        // The layout below names both steps as components, so they are registered before it is
        // built.
        Registry::Register<FirstStep, SecondStep>();
        // Far is the default, so Near as the current key proves that a step switched the camera.
        Build<CameraManager>(R"(
Components: { CameraManager: { Brain: ./Main, Default: Far, CameraList: [{ Key: Near, Camera: ./Near }, { Key: Far, Camera: ./Far }] } }
Children:
  - { Name: Main, Tag: MainCamera, Components: { Camera: , CameraBrain: } }
  - { Name: Near, Components: { VirtualCamera: } }
  - { Name: Far, Components: { VirtualCamera: } })");
        // With AutoPlay at None, the panel grows because the step starts its enter list. The type
        // name is one that cannot be found, so the first click on the button ends in an error.
        Build<UIController>(R"(
Components: { RectTransform: , Canvas: , UIController: }
Children:
  - Name: First
    Components:
      RectTransform:
      FirstStep: { BtnNextPhase: ./Next, Type: { TypeName: Tavo.Game.Gone }, SwitchCamera: Near, EnterTweenList: [./Panel] }
    Children:
      - { Name: Next, Components: { RectTransform: { SizeDelta: 200 }, Image: , Button: } }
      - Name: Panel
        Components:
          VeloraPlayer: { Animation: { Duration: 0.5, AutoPlay: None, TweenerList: [{ Class: TweenScale, From: 0, To: 2, Duration: 0.5 }] } }
  - { Name: Second, Components: { RectTransform: , SecondStep: } })");
    }

    static Ref<FirstStep> First() { return UIController::Ins()->GetPage<FirstStep>(); }
    static bool IsOffered() { return First()->BtnNextPhase->GetSceneObject()->ActiveSelf(); }
};

TEST_F(PhaseTest, AStepCompletesWhilePlayingAndThenOffersTheNext) {
    AppManager::Ins()->GamePhase = GamePhaseType::Ready;
    UIController::Ins()->Show<FirstStep>();
    RunFrames(3);
    EXPECT_EQ(std::exchange(Heard, ""), "enter ") << "nothing moves outside play";
    EXPECT_EQ(Updates, 0);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(CameraManager::Ins()->CurrentKey, "Near");
    // 0.6 seconds outlast the tween's 0.5 and still lie in the Ready phase: tweens run there while
    // OnUpdate does not.
    RunSeconds(0.6f);
    EXPECT_EQ(First()->Trans->Find("Panel")->LocalScale().X, 2) << "the enter tween played";

    AppManager::Ins()->GamePhase = GamePhaseType::Gaming;
    RunFrames();
    EXPECT_EQ(Heard, "complete ");
    // One update in total, so the time spent in Ready gave the step none.
    EXPECT_EQ(Updates, 1);
    EXPECT_TRUE(First()->IsCompleted);
    EXPECT_FALSE(IsOffered()) << "the button comes a frame after the completion";
    RunFrames();
    EXPECT_TRUE(IsOffered());

    Heard.clear();
    Click(First()->BtnNextPhase);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Tavo.Game.Gone")));
    EXPECT_EQ(Heard, "") << "a step whose next page is unknown stays";
    First()->Type = TypeOf<SecondStep>();
    Click(First()->BtnNextPhase);
    EXPECT_EQ(Heard, "exit enter complete ") << "the second step completes in its first frame";
    EXPECT_EQ(UIController::Ins()->Current, UIController::Ins()->GetPage<SecondStep>());
    EXPECT_EQ(CameraManager::Ins()->CurrentKey, "Near") << "a step without a camera keeps the one it found";

    // No frame runs between showing and checking, so Show itself has to clear the flag and hide
    // the button.
    UIController::Ins()->Show<FirstStep>();
    EXPECT_FALSE(First()->IsCompleted || IsOffered()) << "a step shown again starts over";
}

}  // namespace

}  // namespace Tavo::Game
