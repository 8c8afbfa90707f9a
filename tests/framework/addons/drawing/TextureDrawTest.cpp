/*
 * Draws on textures of a few pixels and compares them with pictures spelt out as text. The Drawing
 * tests run twice, once straight on the texture and once through a batch that BeginDraw opens and
 * EndDraw writes back, and they expect the same result both times except for one wrapped line.
 * Drawing calls return the texture they were given, so they nest from the inside out. Separate
 * tests cover the lifetime of a batch and a sample scene run by the engine.
 */
#include <gmock/gmock.h>

#include "engine/base/maths/Vector2Int.h"
#include "engine/base/random/Random.h"
#include "engine/render/texture/Sprite.h"
#include "framework/addons/drawing/DrawUtil.h"
#include "framework/addons/drawing/FennicTextureExample.h"
#include "framework/addons/drawing/Texture2DExtension.h"
#include "framework/addons/drawing/TextureUtil.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Render::Draw {
namespace {

using namespace Texture2DExtension;

constexpr Color Red = Color::Red(), Green = Color::Green();

/// The rows from the top, with R and G for pure red and green, a dot for clear and ? for anything else.
std::string Picture(const Shared<Texture2D>& texture) {
    // Rows are read from y = Height - 1 down to 0, because y = 0 is the bottom row, with a space
    // between two rows. The colour comparison is exact, so a blended pixel shows up as a question
    // mark.
    std::string rows;
    for (int y = texture->Height(); y-- > 0; rows += y > 0 ? " " : "") {
        for (int x = 0; x < texture->Width(); ++x) {
            const Color pixel = texture->GetPixel(x, y);
            rows += pixel == Red ? 'R' : pixel == Green ? 'G' : pixel == Color::Clear() ? '.' : '?';
        }
    }
    return rows;
}

/// Runs once on a bare texture, and once in a batch.
class Drawing : public testing::TestWithParam<bool> {
protected:
    // With the parameter true the texture already has an open batch when the test draws on it, so
    // its pixels must be read through Shown, which ends the batch first.
    Shared<Texture2D> Blank(int width, int height) {
        const auto texture = MakeShared<Texture2D>(width, height);
        return GetParam() ? BeginDraw(texture) : texture;
    }
    static std::string Shown(const Shared<Texture2D>& texture) { return Picture(EndDraw(texture)); }
};
INSTANTIATE_TEST_SUITE_P(, Drawing, testing::Bool(), [](const auto& run) { return run.param ? "InABatch" : "Direct"; });

TEST_P(Drawing, DiscsLeaveOutTheirRimAndAWideBorderFillsThem) {
    // A pixel belongs to the disc only if its distance is strictly below the radius: radius 2
    // takes the 3 by 3 block, 9 pixels, and leaves out those exactly 2 away. INT_MAX must still
    // fill all 81 pixels, although its square does not fit in an int.
    for (auto [radius, pixels] : {std::pair{0, 0}, {1, 1}, {2, 9}, {3, 25}, {4, 45}, {INT_MAX, 81}})
        EXPECT_EQ(std::ranges::count(Shown(FillCircle(Blank(9, 9), 4, 4, radius, Red)), 'R'), pixels) << radius;
    EXPECT_EQ(Shown(DrawCircle(Blank(3, 3), 1, 1, 2, Red)), "RRR R.R RRR");
    // The centre is cut down to (1, 1). Rounded to (2, 2) it would lie about 2.8 from the pixel
    // (0, 0), which would then stay clear.
    EXPECT_EQ(Shown(DrawCircle(Blank(3, 3), {1.9f, 1.9f}, 2, Red, 4)), "RRR RRR RRR");
}

// The expected text is built by replaying the same random numbers in the order the fill must use
// them: x outside, y inside and upwards.
TEST_P(Drawing, ShapesGoColumnByColumnFromTheBottom) {
    // A dissolve draws one random number a pixel, so the order of the draws shows in the picture.
    constexpr int Width = 4, Height = 3;
    Random::InitState(11);
    std::string expected(Width * Height + Height - 1, ' ');
    // Each text row is Width + 1 characters long with its space, and the top row comes first.
    // Pixel (0, 0) therefore lands at 2 * 5 + 0 = 10, the start of the last row.
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y)
            expected[(Height - 1 - y) * (Width + 1) + x] = Random::Value() > 0.5f ? 'R' : '.';
    // Seeding again rewinds the generator, so the fill draws the numbers that the loop has just
    // used.
    Random::InitState(11);
    EXPECT_EQ(Shown(FillRectangle(Blank(Width, Height), 0, 0, Width, Height, Red, ColorBlendMode::Dissolve)), expected);
}

// The end that goes missing is the one further along the longer axis, whichever way the line is
// given: (4, 2) in the first picture, (0, 3) in the second. A flat line keeps both ends, and the
// curve reaches its last point.
TEST_P(Drawing, SlopedLinesLeaveOutOneEnd) {
    EXPECT_EQ(Shown(DrawLine(Blank(5, 3), 4, 2, 0, 0, Red)), "..... ..RR. RR...");
    EXPECT_EQ(Shown(DrawLine(Blank(3, 4), 2, 0, 0, 3, Red)), "... R.. .R. ..R");
    EXPECT_EQ(Shown(DrawLine(Blank(5, 1), 4, 0, 0, 0, Red)), "RRRRR");
    // A line of no length still stamps its disc, and width 2 acts as radius 2, hence 3 by 3
    // pixels.
    EXPECT_EQ(Shown(DrawLine(Blank(4, 3), 1, 1, 1, 1, Red, 2)), "RRR. RRR. RRR.");
    EXPECT_EQ(Shown(DrawCurve(Blank(5, 3), {{0, 0}, {4, 2}}, Red, 5)), "....R ..RR. RR...");
    // This is a Catmull-Rom curve, whose midpoint is (-P0 + 9 * P1 + 9 * P2 - P3) / 16. For y that
    // is (144 + 144) / 16 = 18, above both inner points.
    EXPECT_EQ(DrawUtil::EvaluateCurve({{0, 0}, {1, 16}, {2, 16}, {3, 0}}, 1, 0.5f), Vector2(1.5f, 18));
}

TEST_P(Drawing, OnlyRepeatingAxesWrapAndBatchLinesNever) {
    EXPECT_EQ(Shown(FillCircle(Blank(5, 3), 0, 0, 2, Red)), "..... RR... RR...");
    EXPECT_EQ(Shown(DrawLine(Blank(5, 1), 0, -1, 4, -1, Red, 2)), ".....");  // Skipped pixels stamp no disc.
    // The mode is set on TextureDraw and not on one texture, so the clipped pictures have to be
    // checked before this line.
    TextureDraw::RepeatMode = TextureDrawRepeatMode::RepeatX;
    EXPECT_EQ(Shown(FillCircle(Blank(5, 3), 0, 0, 2, Red)), "..... RR..R RR..R");
    // Pixel -1 wraps to 4 when drawing directly, but a line in a batch drops it even in repeat
    // mode.
    EXPECT_EQ(Shown(DrawLine(Blank(5, 1), -1, 0, 0, 0, Red)), GetParam() ? "R...." : "R...R");
}

TEST_P(Drawing, AFloodFindsEveryRunAndEndsWhateverItPaints) {
    // The rectangle starts at x = -1, so its left side is off the texture and the inside is open
    // there. The extra point at (1, 2) splits the upper inner row into two runs, and the flood
    // must enter both from the row below.
    const auto comb = [&] { return DrawPoint(DrawRectangle(Blank(6, 4), -1, 0, 6, 4, Red), 1, 2, Red); };
    EXPECT_EQ(Shown(FillWithBorder(comb(), 0, 1, Green, Red)), "RRRRR. GRGGR. GGGGR. RRRRR.");
    // A green of 2 is stored as plain green, so a painted pixel does not equal the colour asked
    // for. The flood must not rely on that comparison to stop.
    EXPECT_EQ(Shown(FillWithBorder(comb(), 0, 1, {0, 2, 0}, Red)), "RRRRR. GRGGR. GGGGR. RRRRR.");
    // Green multiplied with a clear pixel leaves it clear, so the flood has to end without seeing
    // a change. The next case starts at x = 6, just outside the texture, and paints nothing.
    EXPECT_EQ(Shown(FillWithBorder(comb(), 0, 1, Green, Red, ColorBlendMode::Multiply)), Shown(comb()));
    EXPECT_EQ(Shown(FillWithBorder(comb(), 6, 1, Green, Red)), Shown(comb()));
    EXPECT_EQ(Shown(Fill(comb(), 0, 0, Green)), "GGGGG. .G..G. ....G. GGGGG.");
}

TEST_P(Drawing, APolygonIsFilledWholeAndNeverLeaks) {
    // A triangle, a diamond and a shape with a notch at (12, 9), which a fill that assumes convex
    // corners would get wrong.
    const List<Vector2> shapes[] = {{{2, 2}, {22, 2}, {12, 21}},
                                    {{3, 12}, {13, 2}, {23, 12}, {13, 22}},
                                    {{2, 2}, {22, 4}, {21, 22}, {12, 9}, {3, 20}}};
    for (const auto& corners : shapes) {
        const auto outline = EndDraw(DrawPolygon(Blank(25, 25), corners, Red));
        const auto filled = EndDraw(FillPolygon(Blank(25, 25), corners, Red));
        int insideLeft = 0;
        for (int i = 0; i < 25 * 25; ++i) {
            const int x = i % 25, y = i / 25;
            // A pixel may be filled if it is on the outline or inside by the geometric test. Red
            // elsewhere is a leak and stops the test, while gaps are only counted and allowed up
            // to one per corner.
            const bool belongs =
                outline->GetPixel(x, y) == Red || DrawUtil::CheckInPolygon(Vector2(Vector2Int(x, y)), corners);
            ASSERT_TRUE(belongs || filled->GetPixel(x, y) != Red) << x << ", " << y;
            insideLeft += belongs && filled->GetPixel(x, y) != Red;
        }
        EXPECT_LE(insideLeft, corners.Count()) << "only a corner's own pixel may stay open";
    }
}

TEST_P(Drawing, ATextureIsSampledFromItsRectangle) {
    const auto source = DrawPoint(DrawPoint(MakeShared<Texture2D>(4, 2), 2, 0, Red), 3, 1, Green);
    // The 9 by 9 source rectangle is cut to the 2 by 2 pixels that exist from (2, 0) on, then
    // stretched to 4 by 2. Each source pixel thus covers two columns, starting at x = 1.
    EXPECT_EQ(Shown(DrawTexture(Blank(5, 2), 1, 0, source, 4, 2, 2, 0, 9, 9)), "...GG .RR..");
    EXPECT_EQ(Shown(DrawTexture(Clear(Blank(4, 2), Green), 0, 0, source, ColorBlendMode::Normal)), "GGGG GGRG");
    EXPECT_EQ(Picture(TextureUtil::ClipBlank(source)), ".G R.");
    // With nothing but clear pixels there is no content to trim to, and the texture keeps its
    // size.
    EXPECT_EQ(Picture(TextureUtil::ClipBlank(Blank(2, 1))), "..");
    EXPECT_EQ(
        Picture(TextureUtil::DrawTextureTrans(0, 0, 2, 2, TextureUtil::Copy(source), TextureUtil::ClipBlank(source))),
        ".G.G R.R.");
}

TEST(DrawBatch, HoldsTheDrawingUntilItEndsAndIsGoneOnceDisposed) {
    auto texture = MakeShared<Texture2D>(2, 1);
    const auto batch = TextureDrawBatch::BeginDraw(texture);
    // Points into the batch's own buffer. Seeing red there later shows that the second BeginDraw
    // joined this batch instead of opening another.
    const Color32* pixels = batch->DrawColors.Span().data();
    const unsigned version = texture->Version();
    DrawPoint(Clear(BeginDraw(texture), Green), 0, 0, Red);
    EXPECT_EQ(pixels[0], Color32(Red));
    EXPECT_EQ(Picture(texture), "..");
    EXPECT_EQ(Picture(EndDraw(texture)), "RG");
    // The clear and the point reach the texture as one change.
    EXPECT_EQ(texture->Version(), version + 1);

    // After Dispose the point goes straight to the texture, and EndDraw has nothing left to write
    // over it.
    TextureDrawBatch::BeginDraw(texture)->Dispose();
    EXPECT_EQ(Picture(EndDraw(DrawPoint(texture, 1, 0, Red))), "RR");

    const auto orphan = TextureDrawBatch::BeginDraw(texture);
    // The test lets go of the old texture only when this assignment completes, after BeginDraw has
    // returned. The next BeginDraw is the first to run without it, and by then the orphan's sole
    // owner must be this test.
    texture = BeginDraw(MakeShared<Texture2D>(1, 1));
    BeginDraw(MakeShared<Texture2D>(1, 1));
    EXPECT_EQ(orphan.Pointer().use_count(), 1);
}

using DrawingSample = Testing::EngineTest;

TEST_F(DrawingSample, FloodsAroundItsShapes) {
    const auto sample = Spawn<Samples::FennicTextureExample>();
    // The Image has to be assigned before the frames run, since the finished picture is read back
    // through its sprite.
    sample->Image = Spawn<Image>();
    RunFrames();
    const auto shown = sample->Image->Sprite()->Texture;
    EXPECT_EQ(shown->GetPixel(1279, 0), Green);
    EXPECT_EQ(shown->GetPixel(1060, 360), Red);
    EXPECT_EQ(shown->GetPixel(560, 560), Color::Clear());
}

}  // namespace
}  // namespace Tavo::Render::Draw
