/*
 * Checks the helpers that set anchors and stretches, change one colour channel, and focus an input
 * field. Each test spawns its own controls, calls the helpers and reads the state back from the
 * control, so later steps build on what earlier ones left.
 */
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "framework/extension/ui/ButtonExtension.h"
#include "framework/extension/ui/InputFieldExtension.h"
#include "framework/extension/ui/MaskableGraphicExtension.h"
#include "framework/extension/ui/RectTransformExtension.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Extension {

namespace {

using ControlHelpers = Testing::InterfaceTest;

TEST_F(ControlHelpers, AnchorPresetsRunInRowsFromTheTopLeft) {
    using enum AnchorType;
    const auto rect = Spawn<RectTransform>();
    // X and Y hold the lower anchor, Z and W the upper one. All rows share one rect, and the last
    // expects the anchors that StretchLeft has just set.
    for (auto [preset, anchors] : {std::pair{TopLeft, Vector4(0, 1, 0, 1)},
                                   {TopStretch, {0, 1, 1, 1}},
                                   {MiddleRight, {1, 0.5f, 1, 0.5f}},
                                   {BottomCenter, {0.5f, 0, 0.5f, 0}},
                                   {StretchLeft, {0, 0, 0, 1}},
                                   {AnchorType{16}, {0, 0, 0, 1}}}) {
        SetAnchor(rect, preset);
        EXPECT_EQ(rect->AnchorMin(), Vector2(anchors.X, anchors.Y));
        EXPECT_EQ(rect->AnchorMax(), Vector2(anchors.Z, anchors.W));
    }
}

TEST_F(ControlHelpers, OnlyTheFullStretchNegatesRightAndTop) {
    const auto parent = SpawnAt<RectTransform>(SpawnCanvas(), {0, 0, 200, 100});
    const auto rect = Spawn<RectTransform>("Child", parent);
    SetStretchFill(rect, 10);
    EXPECT_EQ(GetSize(rect), Vector2(180, 80));
    // The insets run top, bottom, left, right. In a 200 by 100 parent the right edge lies at 200 -
    // 4 and the top at 100 - 1.
    SetStretch(rect, 1, 2, 3, 4);
    EXPECT_THAT(GetLeftBottomCorner(rect), IsNear(Vector3(3, 2, 0)));
    EXPECT_THAT(GetRightTopCorner(rect), IsNear(Vector3(196, 99, 0)));
    // The single-axis forms add the far offset instead: the right edge moves out to 200 + 6 and
    // the top to 100 + 7.
    SetHorizontalStretch(rect, 5, 6);
    SetVerticalStretch(rect, 7, 8);
    EXPECT_THAT(GetLeftTopCorner(rect), IsNear(Vector3(5, 107, 0)));
    EXPECT_THAT(GetRightBottomCorner(rect), IsNear(Vector3(206, 8, 0)));

    SetSize(rect, {100, 50});
    SetAnchorX(rect, 5);
    // Without world space the corner is measured from the pivot, here in the middle of a 100 by 50
    // rect.
    EXPECT_EQ(GetLeftTopCorner(rect, false), Vector3(-50, 25, 0));
    EXPECT_EQ(rect->AnchoredPosition().X, 5);
}

TEST_F(ControlHelpers, OneColourOrChannelChangesAndTheRestStay) {
    const auto image = Spawn<Image>();
    image->SetColor(Color::Green());
    SetA(image, 0.5f);
    // Hue 0 turns green into red. The alpha set before it must survive the trip through hue.
    SetH(image, 0);
    EXPECT_EQ(image->Color(), Color(1, 0, 0, 0.5f));
    // Channel values outside 0 to 1 are stored unclamped.
    SetR(image, 2);
    SetB(image, -1);
    EXPECT_EQ(image->Color(), Color(2, 0, -1, 0.5f));

    const auto button = Spawn<Button>();
    // Comparing whole blocks shows that no other state's colour was touched.
    ColorBlock expected = button->Colors();
    expected.PressedColor = Color::Red();
    EXPECT_EQ(SetPressedColor(button, Color::Red())->Colors(), expected);
}

TEST_F(ControlHelpers, AFocusedFieldTakesTheKeys) {
    const auto field = SpawnAt<InputField>(SpawnCanvas(), {0, 0, 200, 50});
    // Typed keys go to the focused control, so this has to come before the typing.
    Focus(field);
    TypeText("oats");
    EXPECT_EQ(field->Content(), "oats");
}

}  // namespace

}  // namespace Tavo::Extension
