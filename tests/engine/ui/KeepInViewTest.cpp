#include "engine/ui/canvas/KeepInView.h"

#include "engine/platform/window/Screen.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/KeepClear.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::inline Engine {
namespace {

/// A label 2 units wide and 1 high, 10 ahead of a square view whose sides there stand 10 to the left and right, so that
/// on the screen of 100 pixels a unit is 5 pixels.
class KeepInViewTest : public Testing::InterfaceTest {
protected:
    KeepInViewTest() {
        Screen::SetSize(100, 100);
        View = Spawn<Camera>();
        View->FieldOfView = 90;
        Label = Spawn<KeepInView>("Label");
        Label->GetSceneObject()->AddComponent<Canvas>()->Mode = CanvasMode::World;
        Label->GetRectTransform()->SetSizeDelta({2, 1});
        Label->Slide = 1.5f;
        Label->Margin = 0.25f;
    }

    /// Where each side of the label, margin and all, falls across the view.
    std::pair<float, float> Sides() const {
        float left = 1;
        float right = 0;
        for (const float x : {-1.25f, 1.25f})
            for (const float y : {-0.75f, 0.75f}) {
                const float at = View->WorldToViewportPoint(Label->GetTransform()->TransformPoint({x, y, 0})).X;
                left = std::min(left, at);
                right = std::max(right, at);
            }
        return {left, right};
    }

    bool IsDrawn() const { return Label->GetComponent<CanvasGroup>()->Alpha() > 0; }

    Ref<Camera> View;
    Ref<KeepInView> Label;
};

TEST_F(KeepInViewTest, ALabelSlidesAsFarAsItTakesToShowWholeAndIsHiddenWhereThatIsTooFarOrItCrossesTheTopOrBottom) {
    struct Case {
        float X;
        float Y;
        float Heading;  ///< Degrees about the vertical; at 180 its width runs to the left.
        float Shift;    ///< Along its width; NaN where it slides by an amount not worked out here.
        bool IsDrawn;
    };
    const float some = std::nanf("");
    // Whole up to 8.75 across and 9.25 up, where its margin reaches the edges.
    for (const auto& [x, y, heading, shift, isDrawn] : {Case{0, 0, 0, 0, true},
                                                        {8.75f, 0, 0, 0, true},
                                                        {9.5f, 0, 0, -0.75f, true},
                                                        {-10.25f, 0, 0, 1.5f, true},
                                                        {10.3f, 0, 0, 0, false},
                                                        {9.5f, 0, 180, 0.75f, true},
                                                        {9.5f, 0, 40, some, true},
                                                        {-9.5f, 0, -60, some, true},
                                                        {40, 0, 0, 0, false},
                                                        {9.5f, 9.2f, 0, -0.75f, true},
                                                        {0, -9.5f, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "at " << x << ", " << y << ", turned " << heading);
        Label->GetTransform()->SetRotation(Quaternion::Euler(0, heading, 0));
        Label->GetTransform()->SetPosition(Vector3(x, y, 10) + Label->GetTransform()->Right() * Label->Shift());
        RunFrames();
        ASSERT_EQ(IsDrawn(), isDrawn);
        if (std::isnan(shift))
            EXPECT_NE(Label->Shift(), 0);
        else
            EXPECT_NEAR(Label->Shift(), shift, 1e-4f);
        EXPECT_NEAR(Label->GetTransform()->Position().X, x + Label->GetTransform()->Right().X * Label->Shift(), 1e-4f);
        if (!isDrawn) continue;
        const auto [left, right] = Sides();
        EXPECT_GE(left, -1e-5f);
        EXPECT_LE(right, 1 + 1e-5f);
        if (Label->Shift() != 0) {
            const bool wentRight = Label->GetTransform()->Right().X * Label->Shift() > 0;
            EXPECT_NEAR(wentRight ? left : right, wentRight ? 0 : 1, 1e-5f) << "no further than it takes";
        }
        EXPECT_LE(std::abs(Label->Shift()), Label->Slide);
    }
}

TEST_F(KeepInViewTest, ALabelGoesBackToItsPlaceInViewAndWhenItIsSwitchedOff) {
    Label->GetTransform()->SetPosition({9.5f, 0, 10});
    RunFrames();
    ASSERT_NE(Label->Shift(), 0);
    View->GetTransform()->SetPosition({5, 0, 0});
    RunFrames();
    EXPECT_EQ(Label->Shift(), 0);
    EXPECT_NEAR(Label->GetTransform()->Position().X, 9.5f, 1e-5f);

    View->GetTransform()->SetPosition({});
    RunFrames();
    ASSERT_NE(Label->Shift(), 0);
    Label->GetSceneObject()->SetActive(false);
    EXPECT_NEAR(Label->GetTransform()->Position().X, 9.5f, 1e-5f) << "as a pool would take it back";

    Label->GetSceneObject()->SetActive(true);
    Label->GetTransform()->SetPosition({30, 0, 10});
    RunFrames();
    ASSERT_FALSE(IsDrawn());
    Label->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(IsDrawn());
}

// Widgets over the view, such as a top bar, are as much its edge as its sides are.
TEST_F(KeepInViewTest, ALabelIsHiddenWhereItCrossesAWidgetThatItKeepsClearOfAndShowsAgainOnceClear) {
    // A button from 60 to 80 pixels across and 40 to 60 up, in a widget that covers only through its graphics. A label
    // goes by the interface as the frame before laid it out, so each case takes two frames.
    const auto widget = SpawnAt<KeepClear>(SpawnCanvas(), {0, 0, 100, 100});
    const auto button = SpawnAt<Image>(widget->GetTransform(), {60, 40, 20, 20});
    // The label with its margin runs 6.25 pixels to each side of its centre, at 50 + 5 x.
    for (const auto& [x, isDrawn] : {std::pair{0.0f, true},
                                     {0.7f, true},
                                     {1.0f, false},
                                     {4.5f, false},
                                     {6.5f, false},
                                     {7.5f, true},
                                     {2.0f, false}}) {
        Label->GetTransform()->SetPosition({x, 0, 10});
        RunFrames(2);
        EXPECT_EQ(IsDrawn(), isDrawn) << "at " << x;
        EXPECT_EQ(Label->Shift(), 0) << "at " << x;
    }
    Label->GetTransform()->SetPosition({2, 8, 10});
    RunFrames(2);
    EXPECT_TRUE(IsDrawn()) << "above the button";

    Label->GetTransform()->SetPosition({2, 0, 10});
    RunFrames(2);
    ASSERT_FALSE(IsDrawn());
    button->GetSceneObject()->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(IsDrawn()) << "once the button is gone";
    button->GetSceneObject()->SetActive(true);
    RunFrames(2);
    ASSERT_FALSE(IsDrawn());
    widget->SetEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(IsDrawn()) << "once the widget no longer asks";
}

}  // namespace
}  // namespace Tavo::inline Engine
