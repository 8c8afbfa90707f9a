/*
 * Drives the interface controls of a sample page with simulated pointer and key input, and checks
 * what they show and which values their events report. The fixture instantiates the page afresh
 * for each test, and Find reaches the controls under its Panel. Record collects the values of an
 * event from the moment it is called, so a test attaches it before acting and compares the whole
 * list at the end.
 */
#include "engine/assets/Resources.h"
#include "engine/platform/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo {
namespace {

using testing::ElementsAre;

class ControlsTest : public Testing::InterfaceTest {
protected:
    ControlsTest() {
        // The folder must be known before Gallery can be loaded from it.
        Resources::AddFolder("tests/engine/ui");
        Page = Instantiate(Resources::Load<Transform>("Gallery"));
        RunFrames();
    }

    template <class T>
    Ref<T> Find(std::string_view path) const {
        return Page->Find("Panel")->Find(path)->GetComponent<T>();
    }

    Ref<Transform> Page;
};

/// Every value that the event is raised with from now on.
template <class T>
std::shared_ptr<std::vector<T>> Record(AuthoredEvent<T>& event) {
    // The listener holds its own share of the list, so it stays valid for as long as either side
    // needs it.
    const auto values = std::make_shared<std::vector<T>>();
    event.AddListener([values](T value) { values->push_back(value); });
    return values;
}

TEST_F(ControlsTest, AButtonAnswersThePressAndCallsItsStoredListener) {
    const auto button = Find<Button>("Buttons/Play");
    Press(CentreOf(button));
    RunSeconds(0.2f);
    EXPECT_EQ(button->TargetGraphic->Tint, button->Colors().PressedColor);
    EXPECT_LT(button->GetRectTransform()->DrawnScale, 1);
    Release();
    // The test adds no listener, so the new title comes from the one stored with the page.
    EXPECT_EQ(Page->Find("Title")->GetComponent<Text>()->Content(), "Playing");
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    const auto day = Find<Toggle>("Toggles/Day"), night = Find<Toggle>("Toggles/Night");
    const auto days = Record(day->OnValueChanged), nights = Record(night->OnValueChanged);
    Click(night);
    // A second click on the toggle that is on must neither turn it off nor raise an event.
    Click(night);
    EXPECT_THAT(*days, ElementsAre(false));
    EXPECT_THAT(*nights, ElementsAre(true));
    EXPECT_TRUE(night->IsOn());
}

TEST_F(ControlsTest, ASliderReportsOnlyRealChanges) {
    const auto slider = Find<Slider>("Slider");
    const auto values = Record(slider->OnValueChanged);
    EXPECT_EQ(slider->Value(), 6) << "authored ahead of its range";
    slider->SetValue(6.2f);
    Click(slider);
    TapKey(KeyCode::Left);
    Drag(CentreOf(slider->HandleRect), {5000, 0}, 2);
    slider->SetMaxValue(8);
    // Setting 6.2 leaves the value at 6 and reports nothing. The click at the centre gives 5, the
    // key 4, the drag far past the end stops at 10, and the lower maximum pulls that to 8.
    EXPECT_THAT(*values, ElementsAre(5, 4, 10, 8));
}

TEST_F(ControlsTest, AScrollViewFollowsTheFingerSpringsBackAndDrivesItsBar) {
    const auto scroll = Find<ScrollRect>("Scroll");
    const Vector2 centre = CentreOf(scroll);
    // Four rows of cells make 860 units in a view of 380.
    EXPECT_NEAR(scroll->VerticalScrollbar->Size(), 380 / 860.0f, 1e-4f);
    Press(centre);
    MoveTo(centre + Vector2(0, 20));
    MoveTo(centre + Vector2(50, 140));
    // The first 20 units go to recognising the drag, so the content moves 120 of the 480 that lie
    // outside the view: 1 - 120 / 480 = 0.75. The sideways part is ignored.
    EXPECT_NEAR(scroll->VerticalScrollbar->Value(), 0.75f, 1e-4f);
    EXPECT_EQ(scroll->Content->AnchoredPosition().X, 0);

    Release();
    RunFrames(5);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.7f) << "flung";
    Drag(centre, centre - Vector2(0, 900));
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 1.1f);
    RunSeconds(2);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f);

    const Vector2 handle = CentreOf(scroll->VerticalScrollbar->HandleRect);
    Drag(handle, handle - Vector2(0, 400));
    // 860 - 380 = 480 is the far end of the content, where the bar stops however far its handle is
    // pulled.
    EXPECT_NEAR(scroll->Content->AnchoredPosition().Y, 480, 0.01f);
    MoveTo(centre);
    Input::QueueScroll({0, 1});
    RunFrames();
    // One notch of the wheel moves the content back by 80 units.
    EXPECT_NEAR(scroll->Content->AnchoredPosition().Y, 400, 0.01f);
}

TEST_F(ControlsTest, AFieldEditsWholeCharacters) {
    const auto field = Find<InputField>("Field");
    const auto endings = Record(field->OnEndEdit);
    TypeText("unfocused");
    Click(field);
    TypeText("<b>农场\n!");
    TapKey(KeyCode::Left);
    TapKey(KeyCode::Backspace);
    // The line break is dropped, the tag stays as plain text, and Backspace, with the caret before
    // the exclamation mark, removes the whole three-byte character.
    EXPECT_EQ(field->Label->Content(), "<b>农!");
    EXPECT_FALSE(field->Placeholder->Enabled());
    Click({5, 5});

    field->ActivateInputField();
    TypeText(std::string(100, 'm').append("x"));
    EXPECT_EQ(field->Content(), std::string(60, 'm')) << "replaces the selection, up to the limit";
    EXPECT_LE(field->Label->CurrentLayout().Size().X, field->Label->GetRectTransform()->Rect().Width);
    TapKey(KeyCode::Escape);
    // Escape brings back the text from before this edit, so the second ending repeats the first.
    EXPECT_THAT(*endings, ElementsAre("<b>农!", "<b>农!"));
}

TEST_F(ControlsTest, ADropdownOpensOverThePageAndClosesOnAnyClick) {
    const auto dropdown = Find<Dropdown>("Dropdown");
    const auto values = Record(dropdown->OnValueChanged);
    EXPECT_EQ(dropdown->CaptionText->Content(), "Carrot");
    Click(dropdown);
    Click(Scene::Find("Pumpkin"));
    EXPECT_EQ(dropdown->CaptionText->Content(), "Pumpkin");

    Click(dropdown);
    Click(Find<Toggle>("Toggles/Night"));
    // The click outside just closes the open list; the toggle beneath doesn't receive it, and no
    // value is reported.
    EXPECT_FALSE(dropdown->IsOpen() || Find<Toggle>("Toggles/Night")->IsOn());
    EXPECT_THAT(*values, ElementsAre(2));
}

}  // namespace
}  // namespace Tavo
