/*
 * Plays one-second tweens on freshly spawned interface components and compares what the components
 * hold half way with values worked out beforehand. Halfway is the common path: it spawns a child
 * under a parent rectangle, lets the caller's lambda start a tween, runs half a second, stops the
 * tween and hands back the component to be read. An expected number is thus the mean of the start
 * and the target, and the start is mostly the component's default, so a changed default breaks
 * these tests too.
 */
#include "framework/tween/catalogue/ui/ControlTweeners.h"
#include "framework/tween/catalogue/ui/GraphicTweeners.h"
#include "framework/tween/catalogue/ui/RectTransformTweeners.h"
#include "framework/tween/catalogue/ui/TextTweeners.h"
#include "tests/framework/tween/TweenTest.h"

namespace Tavo::Testing {
namespace {

class InterfaceTweenersTest : public TweenTest {
protected:
    /// Plays what `start` makes of a new T until it is half way, and answers that T.
    template <class T>
    Ref<T> Halfway(const std::function<void(Ref<T>)>& start) {
        const auto target = Spawn<RectTransform>("Child", Spawn<RectTransform>())->GetSceneObject();
        // The spawned child already has its RectTransform, so that one is fetched; another kind of
        // component has to be added first.
        const auto component =
            std::is_same_v<T, RectTransform> ? target->template GetComponent<T>() : target->template AddComponent<T>();
        start(component);
        RunQuarters(2);
        // Stopping comes before one more quarter, which shows that the stop holds: an alpha still
        // on its way from 1 to 0 would read 0.25 here and not 0.5.
        Velora::StopAll();
        RunQuarters();
        return component;
    }
};

TEST_F(InterfaceTweenersTest, RectanglesMoveAndResize) {
    using R = Ref<RectTransform>;
    // Each starts 100 by 100 in the centre of a parent of that size; expected is where it lies in the parent.
    const std::pair<void (*)(R), Rect> cases[] = {
        {[](R r) {
             // Half way the anchors are (0.3, 0.4) and (0.6, 0.7), which lie at (-20, -10) and
             // (10, 20) in the parent. The size is that span of 30 plus the unchanged size delta
             // of 100, so 130, centred on (-5, 5).
             Velora::Anchor(r, {0.1f, 0.3f, 0.7f, 0.9f}, 1);
         },
         {-70, -60, 130, 130}},
        {[](R r) {
             Velora::AnchorMin(r, {0.1f, 0.5f}, 1);
         },
         {-70, -50, 120, 100}},
        {[](R r) {
             Velora::AnchorMax(r, {0.5f, 0.9f}, 1);
         },
         {-50, -50, 100, 120}},
        {[](R r) {
             Velora::AnchoredPosition(r, {20, 40}, 1);
         },
         {-40, -30, 100, 100}},
        {[](R r) {
             Velora::AnchoredPosition3D(r, {20, 40, 0}, 1);
         },
         {-40, -30, 100, 100}},
        {[](R r) {
             // The four numbers are the lower corner and then the upper one, not a position and a
             // size. The corners go from (-50, -50) to (-20, -10) and from (50, 50) to (60, 70),
             // which leaves 80 by 80.
             Velora::Offset(r, {10, 30, 70, 90}, 1);
         },
         {-20, -10, 80, 80}},
        {[](R r) {
             Velora::OffsetMin(r, {10, 30}, 1);
         },
         {-20, -10, 70, 60}},
        {[](R r) {
             Velora::OffsetMax(r, {70, 90}, 1);
         },
         {-50, -50, 110, 120}},
        {[](R r) {
             // The pivot point stays in place while the rectangle slides round it: at a pivot of
             // (0.25, 0.75) the lower corner is 25 to the left and 75 below.
             Velora::Pivot(r, {0, 1}, 1);
         },
         {-25, -75, 100, 100}},
        {[](R r) {
             Velora::SizeDelta(r, {0, 20}, 1);
         },
         {-25, -30, 50, 60}},
        {[](R r) { r->SetDock(Dock::Fill), Velora::RectTransformExtension::TweenWidth(r, 40, 1); },
         {-60, -50, 120, 100}},
        {[](R r) { r->SetDock(Dock::Fill), Velora::Height(r, 40, 1); }, {-50, -60, 100, 120}},
        {[](R r) { r->SetDock(Dock::Fill), Velora::WidthWithCurrentAnchors(r, 40, 1); }, {-35, -50, 70, 100}},
        {[](R r) { r->SetDock(Dock::Fill), Velora::HeightWithCurrentAnchors(r, 40, 1); }, {-50, -35, 100, 70}},
        {[](R r) {
             // In a filled dock the tweens named for the current anchors aim at the final size:
             // 100 goes to 0 and to 20, giving 50 and 60. Width and Height above change the size
             // delta instead, so 40 adds 20 half way and gives 120.
             r->SetDock(Dock::Fill), Velora::SizeWithCurrentAnchors(r, {0, 20}, 1);
         },
         {-25, -30, 50, 60}},
    };
    for (int row = 0; const auto& [play, expected] : cases) {
        SCOPED_TRACE(row++);
        const R rect = Halfway<RectTransform>(play);
        // Rect is measured from the pivot and LocalPosition places the pivot in the parent, so
        // their sum is the lower corner in the parent, whatever the pivot is.
        EXPECT_THAT(rect->LocalPosition().XY() + rect->Rect().Min(), IsNear(expected.Min()));
        EXPECT_THAT(rect->Rect().Size(), IsNear(expected.Size()));
    }
}

TEST_F(InterfaceTweenersTest, GraphicsAndControlsChange) {
    const Color pink(1, 0.5f, 0.5f);
    const Color faded(1, 1, 1, 0.5f);
    EXPECT_EQ(Halfway<CanvasGroup>([](auto it) { Velora::Alpha(it, 0, 1); })->Alpha(), 0.5f);
    EXPECT_EQ(Halfway<Graphic>([](auto it) { Velora::Alpha(it, 0, 1); })->Color(), faded);
    EXPECT_EQ(Halfway<Graphic>([](auto it) { Velora::Color(it, Color::Red(), 1); })->Color(), pink);
    EXPECT_EQ(Halfway<Image>([](auto it) { Velora::ImageExtension::TweenAlpha(it, 0, 1); })->Color(), faded);
    EXPECT_EQ(
        Halfway<Image>([](auto it) { Velora::Color(it, Gradient::Between(Color::Red(), Color::White()), 1); })->Color(),
        pink);
    // Here both ends are given, 0 and 0.5, so the fill is 0.25 whatever the image had before.
    EXPECT_EQ(Halfway<Image>([](auto it) { Velora::FillAmount(it, 0, 0.5f, 1); })->FillAmount(), 0.25f);
    EXPECT_EQ(
        Halfway<InputField>([](auto it) { Velora::CaretColor(it, Color::White(), Color::Red(), 1); })->CaretColor(),
        pink);
    EXPECT_EQ(Halfway<InputField>([](auto it) {
                  Velora::SelectionColor(it, Color::White(), Color::Red(), 1);
              })->SelectionColor(),
              pink);
    EXPECT_EQ(Halfway<Slider>([](auto it) { Velora::Value(it, 1, 1); })->Value(), 0.5f);
    EXPECT_FALSE(Halfway<Toggle>([](auto it) { Velora::Value(it, false, 1); })->Interactable());

    const auto selected = [](auto it) {
        Velora::ColorBlock(it, Velora::ColorBlockPropertyType::Selected, Color::Red(), 1);
    };
    // Comparing the whole block also shows that the other colours kept their defaults.
    EXPECT_EQ(Halfway<Selectable>(selected)->Colors(), ColorBlock{.SelectedColor = pink});
    // A number that names no colour of the block reads the normal one and writes nothing.
    const auto unnamed = [](auto it) {
        Velora::ColorBlock(it, static_cast<Velora::ColorBlockPropertyType>(4), Color::Black(), Color::Red(), 1);
    };
    EXPECT_EQ(Halfway<Selectable>(unnamed)->Colors(), ColorBlock());
    // Only the normal colour differs from the default, so reading pink back tells which colour was
    // chosen. The tweener is asked for its value without having played.
    const auto reading = Spawn<Selectable>();
    reading->SetColors({.NormalColor = pink});
    EXPECT_EQ(Velora::ColorBlock(reading, static_cast<Velora::ColorBlockPropertyType>(4), Color::Red(), 1)->Value(),
              pink);
}

TEST_F(InterfaceTweenersTest, LabelsChange) {
    EXPECT_EQ(Halfway<Text>([](auto it) { Velora::Alpha(it, 0, 1); })->Color().A, 0.5f);
    EXPECT_EQ(Halfway<Text>([](auto it) { Velora::Color(it, Color::Red(), 1); })->Color().G, 0.5f);
    // The default size of 40 on its way to 20 gives 30.
    EXPECT_EQ(Halfway<Text>([](auto it) { Velora::FontSize(it, 20, 1); })->FontSize(), 30);
    EXPECT_EQ(Halfway<Text>([](auto it) { Velora::LineSpacing(it, 2, 1); })->LineSpacing(), 1.5f);

    using L = Ref<Text>;
    // The pairs share one pooled tweener, whose second use must start from 0 again.
    const std::pair<void (*)(L), const char*> cases[] = {
        {[](L label) { Velora::TextContent(label, "WXYZ", 1, false); }, "WX<b>ab</b>"},
        {[](L label) { Velora::FormatNumber(label, "${0:N0}", 1000, 3000, 1); }, "$2,000"},
        {[](L label) { Velora::TextExtension::TweenFormatNumber(label, "{0:F1}", 5, 1); }, "2.5"},
        {[](L label) { Velora::TextTyper(label, 1, 3, 1, true); }, "<b>abcd</b>"},
        {[](L label) { Velora::TextTyper(label, 1, 1, true); }, "<b>ab</b>"},
    };
    // Text typed in pushes the old text along, so WX is followed by ab, and the tags still close.
    // With a start of 1000 left over, the second number would be 502.5. The typer counts in shares
    // of the text: 1 to 3 is at 2, which shows it whole, and 0 to 1 is at 0.5, which shows two
    // letters of four.
    for (const auto& [play, expected] : cases) {
        const auto start = [play = play](L label) {
            // The content is set before play, so that the tweener finds it as the text to start
            // from.
            label->SetContent("<b>abcd</b>");
            play(label);
        };
        EXPECT_EQ(Halfway<Text>(start)->Content(), expected);
    }
}

}  // namespace
}  // namespace Tavo::Testing
