/*
 * Draws discs on the mask of a bare area and checks which pixels count as worked, how they are
 * shared out among the blocks, and how the mask survives saving and loading. A pixel is worked
 * once its alpha is 0. The mask is kept as text in the area's info, so a test passes that text to
 * MakeMask to load it.
 */
#include <climits>

#include "engine/render/texture/Texture2D.h"
#include "game/farm/map/TextureManager.h"
#include "tests/game/farm/FarmTest.h"

namespace Tavo::Testing {

using namespace Game;

namespace {

const Color Clear(0, 0, 0, 0);

/// A bare area, without the game around it.
class WorkMask : public FarmTest {
protected:
    // The saved text has to be in the info before Init, which reads it there.
    Ref<TextureManager> MakeMask(int pixels, int blocks, std::string saved = {}) {
        const auto area = Spawn<WorldMapArea>();
        area->MapSize = {blocks, blocks};
        area->CullingMaskSize = {pixels, pixels};
        area->Info = WorldMapAreaInfo::GetInfo(0);
        area->Info->MaskTexBase64Str = std::move(saved);
        const auto mask = Spawn<TextureManager>();
        mask->Init(area);
        return mask;
    }

    /// In the texture as it is drawn.
    static auto WorkedPixels(Ref<TextureManager> mask) {
        return std::ranges::count(mask->MaskTex->Applied().Pixels, 0, &Color32::A);
    }

    static std::string Saved(Ref<TextureManager> mask) {
        mask->SaveTex();
        return mask->Area->Info->MaskTexBase64Str;
    }
};

TEST_F(WorkMask, DiscLeavesOutItsRimAndWhatIsOffTheMask) {
    struct Case {
        int X, Y, Radius, Pixels;
    };
    // A pixel is drawn when its squared distance from the centre is less than the squared radius.
    // Radius 2 takes distances 0, 1 and 2, which makes 1 + 4 + 4 = 9 pixels; in the corner at (0,
    // 15) only 2 by 2 of them are on the mask. With INT_MAX, adding the radius would overflow an
    // int.
    for (const Case c : {Case{8, 8, -1, 0},
                         {8, 8, 0, 0},
                         {8, 8, 1, 1},
                         {8, 8, 2, 9},
                         {8, 8, 3, 25},
                         {8, 8, 4, 45},
                         {0, 15, 2, 4},
                         {-9, 8, 4, 0},
                         {INT_MAX, 8, 4, 0}}) {
        const auto mask = MakeMask(16, 1);
        mask->Draw(c.X, c.Y, c.Radius, Clear);
        EXPECT_EQ(WorkedPixels(mask), c.Pixels) << c.X << " radius " << c.Radius;
        EXPECT_EQ(mask->WorkedShare(0, 0), c.Pixels / 256.0f);
    }
}

TEST_F(WorkMask, CoordinatesRoundHalvesToEven) {
    const auto mask = MakeMask(5, 5);
    // On 5 pixels these are 2.5 and 3.5, which round to 2 and 4; rounding halves up would give
    // column 3.
    mask->Draw({0.5f, 0.7f}, 1, Clear);
    EXPECT_EQ(mask->WorkedShare(2, 4), 1);
}

TEST_F(WorkMask, EachBlockCountsItsOwnPixelsOnce) {
    const auto mask = MakeMask(10, 3);  // The last row and column are no block's.
    mask->Draw(3, 3, 2, Clear);
    mask->Draw(3, 3, 2, Clear);
    mask->Draw(9, 9, 2, Clear);
    // Blocks are 3 pixels wide, and the first disc covers pixels 2 to 4 both ways: one column
    // falls in block 0 and two in block 1. Of the disc at (9, 9) only pixel (8, 8) belongs to a
    // block.
    const float ninths[3][3] = {{1, 2, 0}, {2, 4, 0}, {0, 0, 1}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(mask->WorkedShare(x, y), ninths[y][x] / 9) << x << ", " << y;

    mask->Draw(3, 3, 1, Color(1, 1, 1, 1));
    EXPECT_EQ(mask->WorkedShare(1, 1), 3.0f / 9);
    mask->ClearTex();
    EXPECT_EQ(mask->WorkedShare(1, 1), 0);
}

TEST_F(WorkMask, SavedMaskLoadsAsWrittenUnlessItIsTooSmall) {
    const auto first = MakeMask(8, 2);
    first->Draw(1, 5, 2, Clear);
    const std::string saved = Saved(first);

    EXPECT_TRUE(std::ranges::equal(MakeMask(8, 2, saved)->MaskPixels, first->MaskPixels));
    // A saved mask larger than the requested size keeps its own size.
    EXPECT_EQ(MakeMask(4, 2, saved)->MaskTex->Width(), 8);

    const auto scaled = MakeMask(16, 2, saved);
    // Doubling the width turns each of the 9 worked pixels into 4, and the block's share stays the
    // same.
    EXPECT_EQ(WorkedPixels(scaled), 36);
    EXPECT_EQ(scaled->WorkedShare(0, 1), 9.0f / 16);
}

TEST_F(WorkMask, UnreadableMaskIsReplacedAndSaved) {
    const std::string white = Saved(MakeMask(8, 2));
    for (const std::string& text : {std::string("?!"), std::string("AAAA"), white.substr(0, 40)}) {
        LogLines.clear();
        const auto mask = MakeMask(8, 2, text);
        EXPECT_EQ(mask->Area->Info->MaskTexBase64Str, white) << text;
        EXPECT_EQ(mask->WorkedShare(1, 1), 0);
        EXPECT_THAT(LogLines, testing::Contains(testing::HasSubstr("cannot be read")));
    }
    TakeErrors();  // The image loader's own.
}

}  // namespace

}  // namespace Tavo::Testing
