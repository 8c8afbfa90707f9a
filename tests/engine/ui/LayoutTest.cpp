/*
 * Checks where the layout puts rectangles: by anchors, under a scaled canvas, in a row, and in
 * nested groups that fit their content. Most tests build a small tree under Root, change one thing
 * and compare AreaOf, which brings the layout up to date before it measures. No frame has to run
 * between a change and its check.
 */
#include "engine/platform/window/Screen.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Interface.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo {
namespace {

class LayoutTest : public Testing::InterfaceTest {
protected:
    /// In whole world units, which are pixels here.
    static std::string AreaOf(Ref<SceneNode> node) {
        // Without this the corners could still be those from before the latest change.
        Interface::Update();
        // Corners 0 and 2 lie opposite each other, at the lower left and the upper right.
        const auto corners = node->GetComponent<RectTransform>()->WorldCorners();
        const Vector3 size = corners[2] - corners[0];
        return fmt::format("{},{} {}x{}", std::lround(corners[0].X), std::lround(corners[0].Y), std::lround(size.X),
                           std::lround(size.Y));
    }

    Ref<Transform> Root = SpawnCanvas();
};

TEST_F(LayoutTest, ChildrenFollowTheirAnchorsAndCopiesKeepThem) {
    const auto parent = SpawnAt<RectTransform>(Root, {100, 100, 200, 100});
    const auto child = Spawn<RectTransform>("Child", parent);
    child->SetDock(Dock::Fill);
    child->SetOffsets({10, 10}, {-10, -10});
    // The parent spans 100 to 300 across and 100 to 200 up; 10 off each side leaves 180 by 80.
    EXPECT_EQ(AreaOf(child), "110,110 180x80");
    parent->SetOffsetMax({500, 200});
    EXPECT_EQ(AreaOf(child), "110,110 380x80");
    EXPECT_EQ(AreaOf(Instantiate(child, parent)), "110,110 380x80");

    child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 100);
    // With stretched anchors the size is kept as a difference from the parent's: 100 - 400 = -300
    // and 80 - 100 = -20.
    EXPECT_EQ(child->SizeDelta(), Vector2(-300, -20));
    child->SetPosition(child->Position() + Vector3(5, 0, 0));
    EXPECT_EQ(child->AnchoredPosition(), Vector2(5, 0));
    child->SetParent(Root);
    // The child was centred at 300 and moved by 5, so its left side is at 305 - 50 = 255, and the
    // new parent doesn't change that.
    EXPECT_EQ(AreaOf(child), "255,110 100x80");
}

TEST_F(LayoutTest, AScaledCanvasFillsTheScreenInEveryMode) {
    Screen::SetSize(540, 1200);
    Root->GetSceneObject()->AddComponent<CanvasScaler>();
    const auto corner = Spawn<Image>("Corner", Root);
    corner->GetRectTransform()->SetDock(Dock::TopRight);
    // The canvas is 1080 units wide on 540 pixels, so 100 units are drawn as 50 pixels, and 540 -
    // 50 = 490.
    EXPECT_EQ(AreaOf(corner), "490,1150 50x50");
    EXPECT_EQ(Root.As<RectTransform>()->Rect().Size(), Vector2(1080, 2400));

    const auto canvas = Root->GetComponent<Canvas>();
    canvas->Mode = CanvasMode::Camera;
    canvas->Camera = Spawn<Camera>();
    // A turned camera shows whether the canvas follows its view: the corner must stay at the same
    // pixels in both projections.
    canvas->Camera->GetTransform()->SetEulerAngles({40, 70, 0});
    for (const bool isOrthographic : {false, true}) {
        canvas->Camera->Orthographic = isOrthographic;
        EXPECT_LT(Vector2::Distance(CentreOf(corner), {515, 1175}), 0.1f);
        EXPECT_TRUE(corner->GetRectTransform()->ContainsScreenPoint({495, 1155}, canvas->Camera));
        EXPECT_FALSE(corner->GetRectTransform()->ContainsScreenPoint({485, 1155}, canvas->Camera));
    }
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGaps) {
    const auto row = SpawnAt<HorizontalLayoutGroup>(Root, {0, 0, 430, 60});
    row->SetPadding({10, 10, 5, 5});
    row->SetSpacing(10);
    row->SetChildWidth(ChildSizing::Content);
    row->SetChildHeight(ChildSizing::Expand);
    const auto fixed = Spawn<LayoutElement>("Fixed", row->GetTransform());
    const auto flexible = Spawn<LayoutElement>("Flexible", row->GetTransform());
    fixed->SetPreferredWidth(100);
    flexible->SetFlexibleWidth(1);
    EXPECT_EQ(AreaOf(fixed), "10,5 100x50");
    // Padding takes 20, the gap 10 and the fixed child 100, which leaves 300 of 430, starting at
    // 10 + 100 + 10 = 120.
    EXPECT_EQ(AreaOf(flexible), "120,5 300x50");

    fixed->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(AreaOf(fixed), "320,5 100x50");
    fixed->GetSceneObject()->SetActive(false);
    // An inactive child gives up its gap as well as its width: 430 - 20 = 410.
    EXPECT_EQ(AreaOf(flexible), "10,5 410x50");

    // Nothing has changed for the row, so it leaves a child that a tween moves alone.
    flexible->GetTransform()->Translate({7, 0, 0});
    EXPECT_EQ(AreaOf(flexible), "17,5 410x50");
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentInOneUpdate) {
    const auto column = SpawnAt<VerticalLayoutGroup>(Root, {0, 1000, 320, 0});
    // With the pivot at the top, the column grows downwards from 1000.
    column->GetRectTransform()->SetPivot({0.5f, 1});
    column->SetChildWidth(ChildSizing::Expand);
    column->SetChildHeight(ChildSizing::Content);
    column->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetFitHeight(true);
    const auto title = Spawn<Text>("Title", column->GetTransform());
    title->SetContent("One");
    const auto grid = Spawn<GridLayoutGroup>("Grid", column->GetTransform());
    grid->SetSpacing({10, 20});
    Ref<RectTransform> last;
    for (int cell = 0; cell < 4; ++cell) last = Spawn<RectTransform>("Cell", grid->GetTransform());

    // A line of text is 1.25 font sizes high, and three cells fit across.
    EXPECT_EQ(AreaOf(column), "0,730 320x270");
    // Three cells and two gaps fill the 320 exactly, so the fourth starts a second row. The grid
    // is 100 + 20 + 100 = 220 high and the title 50, which puts the bottom at 1000 - 270 = 730.
    EXPECT_EQ(AreaOf(last), "0,730 100x100");
    title->SetContent("One\nTwo");
    DestroyImmediate(last->GetSceneObject());
    // The second line makes the title 100 high and the grid is back to one row of 100, so the
    // column is 200 high.
    EXPECT_EQ(AreaOf(column), "0,800 320x200");
}

}  // namespace
}  // namespace Tavo
