/*
 * Checks the widgets drawn over a running level: the arrow to a target out of view, the key
 * markers, the run bar and the list of animator states. The widget tests change the state behind a
 * widget, such as a transform, a saved value or a player field, then run frames and read back what
 * is shown. The frame in between is needed, because the widgets pick up new state as frames run.
 */
#include <numbers>

#include "engine/render/camera/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/kit/paths/LevelPathFollower.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerSetting.h"
#include "game/ui/animation/AnimatorDefine.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIKeyState.h"
#include "game/ui/hud/UIRunnerProgress.h"
#include "game/ui/pages/UIController.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

class HudTest : public Testing::SmallSceneTest {
protected:
    /// Looks straight down at the origin, and sees 10 units to each side.
    void BuildCamera() {
        // From 20 units up and turned 90 degrees about X, world X runs to the right of the screen
        // and world Z runs up it. The screen positions expected of the indicator rest on this.
        Build<Camera>("{ Tag: MainCamera, Position: [0, 20, 0], Rotation: [90, 0, 0], "
                      "Components: { Camera: { Orthographic: true, OrthographicSize: 10 } } }");
    }

    Ref<UIIndicator> BuildIndicator() {
        // The picture is a child, so hiding it leaves the object that carries UIIndicator active.
        return Build<UIIndicator>(R"(
Components: { RectTransform: { SizeDelta: [80, 120] }, UIIndicator: { Image: ./Arrow } }
Children: [{ Name: Arrow, Components: { RectTransform: { SizeDelta: [80, 120] }, Image: { Sprite: Icon/Hand } } }])",
                                  Canvas);
    }

    /// An overlay, without a camera of its own.
    const Ref<Transform> Canvas =
        Build<UIController>("Components: { RectTransform: , Canvas: , UIController: }")->GetTransform();
};

TEST_F(HudTest, TheIndicatorPointsFromThePlayerToATargetOutOfView) {
    BuildCamera();
    BuildPlayer();
    const auto indicator = BuildIndicator();
    const auto target = Build<EmptyEntity>("Name: Barn\nComponents: { EmptyEntity: }");
    indicator->SetTarget(target);
    EXPECT_EQ(indicator->Name(), "Indicator_Barn");
    // Half of a 1080 by 1920 screen is 540 by 960, which gives about 1101.45.
    EXPECT_FLOAT_EQ(indicator->Diagonal, std::sqrt(540.0f * 540 + 960.0f * 960));

    struct Case {
        Vector3 Target;
        bool IsShown;
        float Angle;
        Vector2 Screen;
    };
    // The expected places lie one diagonal from the centre along the angle, with each axis then
    // clamped to the screen on its own. For (-100, 0, -100) at 135 degrees the offset is about 779
    // on both axes: x is 540 - 779, clamped to 0, and y is 960 - 779 = 181. Sliding back along the
    // line to the edge would give y = 420 instead.
    for (const auto& [place, isShown, angle, screen] : {
             Case{{0, 0, 5}, false, 0, {}},
             Case{{0, 0, 100}, true, 0, {540, 1920}},
             Case{{100, 0, 0}, true, 270, {1080, 960}},
             Case{{-100, 0, -100}, true, 135, {0, 960 - 1101.45f * std::numbers::sqrt2_v<float> / 2}},
         }) {
        target->SetPosition(place);
        // Puts the arrow back to zero, so the hidden case can show that its position is left
        // untouched.
        indicator->SetPosition({});
        RunFrames();
        EXPECT_EQ(indicator->Image->GetSceneObject()->ActiveSelf(), isShown) << place.ToString();
        if (!isShown) {
            EXPECT_EQ(indicator->Position(), Vector3()) << "it stays where it is";
            continue;
        }
        EXPECT_NEAR(indicator->Trans->EulerAngles().Z, angle, 0.01f) << place.ToString();
        EXPECT_THAT(indicator->Position(), IsNear(Vector3(screen, 0), 0.5f)) << place.ToString();
    }

    // The last case left the arrow shown, so it is the missing player that hides it here.
    Game::AppManager::Ins()->Player = nullptr;
    RunFrames();
    EXPECT_FALSE(indicator->Image->GetSceneObject()->ActiveSelf()) << "no player to point from";
    indicator->Target = nullptr;
    RunFrames();
    EXPECT_FALSE(indicator->Image->GetSceneObject()->ActiveSelf());
}

TEST_F(HudTest, AnglesRunCounterclockwiseFromTheFirstVector) {
    // A vector along the first one, or one of zero length, gives 360 and not 0. The length has no
    // effect otherwise: (0, -2, 0) still gives 180.
    for (const auto& [to, angle] :
         {std::pair{Vector3(0, 1, 0), 360.0f}, {{-1, 0, 0}, 90}, {{0, -2, 0}, 180}, {{1, 1, 0}, 315}, {{}, 360}})
        EXPECT_NEAR(UIIndicator::Angle360(Vector3::Up(), to), angle, 1e-3f) << to.ToString();
}

TEST_F(HudTest, KeyMarkersFollowTheSavedCount) {
    const auto keys = Build<UIKeyState>(
        "Components: { UIKeyState: { Keys: [./A, ./B, ./C] } }\nChildren: [{ Name: A }, { Name: B }, { Name: C }]");
    const auto shown = [&] {
        std::string marks;
        for (const auto& key : keys->Keys) marks += key->ActiveSelf() ? 'x' : '.';
        return marks;
    };
    EXPECT_EQ(shown(), "...");
    // Five keys light the three markers there are, and the return to 0 shows that markers also go
    // out again.
    for (const auto& [count, marks] : {std::pair{2, "xx."}, {5, "xxx"}, {0, "..."}}) {
        SaveManager::Ins()->Key.SetValue(count);
        RunFrames();
        EXPECT_EQ(shown(), marks) << count;
    }
}

TEST_F(HudTest, TheRunBarEasesAfterThePlayersWayAlongThePath) {
    WriteAsset("Setting/PlayerSetting.yaml", "PlayerDatas: [{ Point: 0, Color: [1, 0, 0, 1] }]");
    const auto bar = Build<UIRunnerProgress>(R"(
Components:
  RectTransform:
  UIRunnerProgress: { TextCurrent: ./Level, TextNext: ./Next, Progress: ./Bar, ProgressIndicator: ./Bar/Pin, TextPoint: ./Points }
Children:
  - { Name: Level, Components: { Text: } }
  - { Name: Next, Components: { Text: } }
  - { Name: Points, Components: { Text: { Color: [0, 0, 1, 1] } } }
  - Name: Bar
    Components: { RectTransform: { SizeDelta: [600, 40] }, Image: { Type: Filled } }
    Children: [{ Name: Pin, Components: { RectTransform: { AnchoredPosition: [0, 30] }, Image: } }])",
                                             Canvas);
    SaveManager::Ins()->LevelIndex.SetValue(4);
    RunFrames();
    EXPECT_EQ(bar->TextCurrent->Content() + "/" + bar->TextNext->Content(), "4/5");
    EXPECT_EQ(bar->TextPoint->Content(), "") << "nothing of a player that is not there";

    const auto player = BuildPlayer();
    player->State->Point = 7;
    player->Move->LevelPathFollower->Factor = 0.5f;
    RunFrames();
    EXPECT_EQ(bar->TextPoint->Content(), "7");
    EXPECT_EQ(bar->TextPoint->Color(), Color(0, 0, 1, 1)) << "no rank yet";

    // Each frame closes twice the frame time's share of the gap.
    float expected = bar->Progress->FillAmount();
    // The expected value starts from the fill read after the player's first frame, so the easing
    // done before that does not matter.
    for (int frame = 0; frame < 30; ++frame) {
        expected += (0.5f - expected) * 2 * FrameTime;
        RunFrames();
    }
    EXPECT_NEAR(bar->Progress->FillAmount(), expected, 1e-4f);
    // The pin is measured from the middle of the 600 wide bar: empty is -300, half full is 0.
    EXPECT_NEAR(bar->ProgressIndicator->GetComponent<RectTransform>()->AnchoredPosition().X, 600 * expected - 300,
                0.01f);
    EXPECT_EQ(bar->ProgressIndicator->GetComponent<RectTransform>()->AnchoredPosition().Y, 30);

    // Until Data is set, the text keeps the blue given in the layout; the entry brings the red.
    player->Data = PlayerSetting::Ins()->PlayerDatas[0];
    RunFrames();
    EXPECT_EQ(bar->TextPoint->Color(), Color(1, 0, 0, 1));
}

TEST_F(HudTest, AnimatorStatesAreListedByConstant) {
    const auto keys = AnimatorDefine::GetDefineKeys();
    // Asserted, since reading index 11 below needs twelve entries.
    ASSERT_EQ(keys.Count(), 12);
    EXPECT_EQ(keys[1], (DropdownItem{"Walk", "Walt"}));
    EXPECT_EQ(keys[11], (DropdownItem{"Die", "Die"}));
}

}  // namespace

}  // namespace Tavo::Game
