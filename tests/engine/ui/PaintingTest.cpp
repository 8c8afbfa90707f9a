#include "engine/platform/window/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo {
namespace {

class PaintingTest : public Testing::InterfaceTest {
protected:
    PaintingTest() {
        Screen::SetSize(200, 200);
        Root = SpawnCanvas();
        Panel({0, 0, 200, 200}, Color::Black());
    }

    Ref<Image> Panel(const Rect& area, Color color = Color::White(), Ref<Transform> parent = nullptr) {
        const auto image = SpawnAt<Image>(parent ? parent : Root, area);
        image->SetColor(color);
        return image;
    }

    /// A letter for the colour at each point: blac(k), white, red, green, blue, or "?" for a blend.
    std::string ColorsAt(std::initializer_list<std::pair<int, int>> points) {
        RunFrames();
        const Bitmap picture = Graphics::Screenshot();
        std::string letters;
        for (const auto& [x, y] : points) {
            const Color32 pixel = picture.At(x, y);
            const auto isPure = [](int channel) { return channel < 8 || channel > 247; };
            const int bits = (pixel.R > 127) + 2 * (pixel.G > 127) + 4 * (pixel.B > 127);
            letters += isPure(pixel.R) && isPure(pixel.G) && isPure(pixel.B) ? "krg?b??w"[bits] : '?';
        }
        return letters;
    }

    Ref<Transform> Root;
};

TEST_F(PaintingTest, FillsCoverTheirShare) {
    const auto image = Panel({0, 0, 200, 200});
    image->SetType(ImageType::Filled);
    const std::tuple<FillMethod, float, const char*> cases[] = {
        {FillMethod::LeftToRight, 0.5f, "kkww"}, {FillMethod::RightToLeft, 0.5f, "wwkk"},
        {FillMethod::BottomToTop, 0.5f, "kwwk"}, {FillMethod::TopToBottom, 0.5f, "wkkw"},
        {FillMethod::Clockwise, 0.25f, "wkkk"},  {FillMethod::CounterClockwise, 0.7f, "kwww"},
        {FillMethod::Clockwise, -1, "kkkk"},
    };
    for (const auto& [method, amount, quarters] : cases) {
        image->SetFillMethod(method);
        image->SetFillAmount(amount);
        EXPECT_EQ(ColorsAt({{150, 150}, {150, 50}, {50, 50}, {50, 150}}), quarters) << static_cast<int>(method);
    }
}

TEST_F(PaintingTest, ARoundedPanelHasASmoothEdgeAndAnEvenOutline) {
    const auto disc = Panel({50, 50, 100, 100});
    disc->SetCornerRadius(999);
    // The centre of pixel (135, 135) is 50.2 from the disc's.
    EXPECT_EQ(ColorsAt({{100, 100}, {149, 100}, {150, 100}, {135, 135}, {145, 145}}), "wwk?k");
    const auto outline = disc->GetSceneObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color::Red());
    outline->SetEffectDistance({10, -10});
    EXPECT_EQ(ColorsAt({{100, 100}, {158, 100}, {161, 100}, {141, 141}, {144, 144}}), "wrkrk");
}

TEST_F(PaintingTest, ASlicedBorderDoesNotStretch) {
    Bitmap picture(12, 12, Color32(255, 0, 0));
    for (int y = 0; y < 12; ++y)
        for (int x = 4; x < 12; ++x) picture.At(x, y) = Color32(0, 0, 255);
    const auto sprite = Sprite::Create(MakeShared<Texture2D>(picture));
    sprite->Texture->FilterMode = FilterMode::Point;
    sprite->Border = {4, 4, 4, 4};
    const auto image = Panel({0, 0, 200, 100});
    image->SetSprite(sprite);
    Panel({0, 100, 200, 100}, Color::Green());
    EXPECT_EQ(ColorsAt({{2, 50}, {20, 50}, {20, 150}}), "rrg");
    image->SetType(ImageType::Sliced);
    EXPECT_EQ(ColorsAt({{2, 50}, {20, 50}, {20, 150}}), "rbg");
}

TEST_F(PaintingTest, MasksNestAndEndWithTheirObject) {
    const auto outer = SpawnAt<Mask>(Root, {0, 0, 100, 200});
    const auto inner = Panel({0, 0, 200, 100}, Color::White(), outer->GetTransform());
    inner->GetSceneObject()->AddComponent<Mask>()->ShowGraphic = false;
    Panel({20, 0, 200, 200}, Color::Red(), inner->GetTransform());
    Panel({0, 180, 200, 20}, Color::Green(), outer->GetTransform());
    Panel({180, 0, 20, 200}, Color::Blue());
    EXPECT_EQ(ColorsAt({{50, 50}, {10, 50}, {150, 50}, {50, 150}, {50, 190}, {150, 190}, {190, 50}}), "rkkkgkb");
}

TEST_F(PaintingTest, GroupsMultiplyTheirAlpha) {
    const auto outer = SpawnAt<CanvasGroup>(Root, {0, 0, 200, 200});
    outer->SetAlpha(0.5f);
    Panel({0, 0, 200, 200}, Color::White(), outer->GetTransform())
        ->GetSceneObject()
        ->AddComponent<CanvasGroup>()
        ->SetAlpha(0.5f);
    EXPECT_NEAR(Graphics::Screenshot().At(100, 100).R, 64, 2);
}

TEST_F(PaintingTest, AStillGraphicStillShowsEachChangeInTheNextFrame) {
    const auto holder = SpawnAt<RectTransform>(Root, {0, 0, 200, 200});
    const auto panel = Panel({0, 0, 100, 200}, Color::White(), holder);
    EXPECT_EQ(ColorsAt({{50, 100}, {150, 100}}), "wk");
    panel->Tint = Color::Red();
    EXPECT_EQ(ColorsAt({{50, 100}, {150, 100}}), "rk");
    holder->SetAnchoredPosition(holder->AnchoredPosition() + Vector2(100, 0));
    EXPECT_EQ(ColorsAt({{50, 100}, {150, 100}}), "kr");
    panel->Tint = Color::White();
    EXPECT_EQ(ColorsAt({{50, 100}, {150, 100}}), "kw");
    panel->SetColor(Color::Blue());
    EXPECT_EQ(ColorsAt({{50, 100}, {150, 100}}), "kb");

    const auto label = SpawnAt<RichText>(Root, {0, 0, 100, 200});
    label->SetContent("l");
    label->SetFontSize(150);
    label->SetBold(true);
    EXPECT_EQ(ColorsAt({{50, 100}}), "w");
    List<Color32> colors = label->VertexColors();
    for (Color32& color : colors.Span()) color = Color32(0, 255, 0);
    label->SetVertexColors(colors);
    EXPECT_EQ(ColorsAt({{50, 100}}), "g");
}

TEST_F(PaintingTest, TextStandsWhereItIsAlignedAndSharesADrawCallWithPanels) {
    const auto label = SpawnAt<Text>(Root, {0, 0, 200, 200});
    label->SetContent("l");
    label->SetFontSize(150);
    label->SetBold(true);
    EXPECT_EQ(ColorsAt({{100, 100}, {100, 140}, {100, 60}, {115, 100}, {100, 175}}), "wwwkk");
    EXPECT_EQ(Graphics::Stats().DrawCalls, 1);
    label->SetAlignment(Alignment::Left);
    EXPECT_EQ(ColorsAt({{100, 100}, {19, 100}}), "kw");
}

TEST_F(PaintingTest, GlyphsFirstDrawnLaterShowBesideTheEarlierOnes) {
    const auto label = [this](const Rect& area, const char* content) {
        const auto text = SpawnAt<Text>(Root, area);
        text->SetContent(content);
        text->SetFontSize(150);
        text->SetBold(true);
    };
    label({0, 0, 100, 200}, "l");
    EXPECT_EQ(ColorsAt({{50, 100}, {150, 100}}), "wk");
    label({100, 0, 100, 200}, "I");
    EXPECT_EQ(ColorsAt({{50, 100}, {150, 100}, {150, 175}}), "wwk");
}

TEST_F(PaintingTest, CanvasesRunFromWorldToOverlayBySortingOrderAndThenAge) {
    Root->GetSceneObject()->SetName("Root");
    const std::tuple<const char*, CanvasMode, int> canvases[] = {
        {"A", CanvasMode::Overlay, 0}, {"B", CanvasMode::World, 5},   {"C", CanvasMode::Overlay, -1},
        {"D", CanvasMode::World, 5},   {"E", CanvasMode::Overlay, 0}, {"F", CanvasMode::World, -2},
    };
    for (const auto& [name, mode, order] : canvases) {
        const auto canvas = Spawn<Canvas>(name);
        canvas->Mode = mode;
        canvas->SortingOrder = order;
        // A canvas inside another is part of it, even with plain transforms between them.
        Spawn<Canvas>("Inner", Spawn<Transform>("Plain", canvas->GetTransform()));
    }
    Spawn<Canvas>("G", Spawn<Transform>("Door", Spawn<Transform>("Building")))->Mode = CanvasMode::World;
    std::string names;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) names += canvas->Name() + " ";
    EXPECT_EQ(names, "F G B D C Root A E ");
}

TEST_F(PaintingTest, AWorldCanvasIsSeenAndHitThroughTheCamera) {
    Root->GetSceneObject()->SetActive(false);
    const auto camera = Spawn<Camera>();
    camera->ClearFlags = CameraClearFlags::SolidColor;
    camera->BackgroundColor = Color::Blue();
    camera->FieldOfView = 90;
    const auto sign = Spawn<Image>();
    sign->GetSceneObject()->AddComponent<Canvas>()->Mode = CanvasMode::World;
    sign->GetRectTransform()->SetSizeDelta({4, 4});
    sign->GetTransform()->SetPosition({5, 0, 10});
    EXPECT_EQ(ColorsAt({{150, 100}, {125, 100}}), "wb");
    EXPECT_EQ(EventSystem::RaycastAll({150, 100}).Count(), 1);
    EXPECT_EQ(EventSystem::RaycastAll({125, 100}).Count(), 0);
    camera->CullingMask = {};
    EXPECT_EQ(ColorsAt({{150, 100}}), "b");
}

}  // namespace
}  // namespace Tavo
