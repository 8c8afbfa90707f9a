/*
 * Checks the sample map, which turns the pixels of a texture into A* nodes, searches between two
 * points and paints the path. MakeMap draws the texture from text and lets the map start. The map
 * then works on a copy, which the image shows, so the tests look at both textures.
 */
#include "framework/maths/search/sample/Map.h"

#include "engine/render/texture/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::Maths::Sample {
namespace {

class MapTest : public Testing::InterfaceTest {
protected:
    /// `rows` from the top: '#' is black, anything else white.
    Ref<Map> MakeMap(std::initializer_list<std::string_view> rows) {
        const int width = static_cast<int>(rows.begin()->size());
        const int height = static_cast<int>(rows.size());
        auto texture = MakeShared<Texture2D>(width, height);
        texture->FilterMode = FilterMode::Point;
        int y = height;
        for (std::string_view row : rows) {
            // Pixel rows count from the bottom, so the first row of text gets the highest y.
            --y;
            // The two colours differ in red alone, 0.4 against 0.6, so they are greys close to the
            // middle, not black and white.
            for (int x = 0; x < width; ++x)
                texture->SetPixel(x, y, row[x] == '#' ? Color(0.4f, 0.5f, 0.5f) : Color(0.6f, 0.5f, 0.5f));
        }
        Shown = SpawnAt<Image>(SpawnCanvas(), {0, 0, 50, 50});
        auto map = Spawn<Map>("Map");
        map->MapTexture = texture;
        map->Image = Shown;
        // The map reads its texture when it starts, so the texture and the image must be set
        // before this frame runs.
        RunFrames();
        return map;
    }

    Ref<Image> Shown;
};

TEST_F(MapTest, ReadsDarkPixelsAsObstaclesWhenItStarts) {
    const Ref<Map> map = MakeMap({
        "..#",
        "#..",
    });
    EXPECT_EQ(map->Width, 3);
    EXPECT_EQ(map->Height, 2);
    EXPECT_EQ(map->MapNodeList.Count(), 6);
    EXPECT_EQ(map->MapArray({2, 1}).ItemType, AStarItemType::Obstacle);
    EXPECT_EQ(map->MapArray({0, 0}).ItemType, AStarItemType::Obstacle);
    EXPECT_EQ(map->MapArray({1, 1}).ItemType, AStarItemType::Normal);
    ASSERT_TRUE(Shown->Sprite());
    EXPECT_EQ(Shown->Sprite()->Texture, map->Texture);
    EXPECT_NE(map->Texture, map->MapTexture);
    // The copy has to take over the filter mode set on the source texture.
    EXPECT_EQ(map->Texture->FilterMode, FilterMode::Point);
    // Straight neighbours come first, then the diagonal ones; the corner has three.
    EXPECT_EQ(map->MapArray({0, 0}).NeighborList,
              (List<AStarNode*>{&map->MapArray({0, 1}), &map->MapArray({1, 0}), &map->MapArray({1, 1})}));
}

TEST_F(MapTest, APathCutsBetweenObstaclesThatTouchAtACorner) {
    const Ref<Map> map = MakeMap({
        ".#",
        "#.",
    });
    map->StartPoint = {0, 1};
    map->EndPoint = {1, 0};
    // Both straight ways are blocked, so the diagonal step between the two obstacles is the only
    // path, and it has two nodes.
    map->Search();
    ASSERT_TRUE(map->Path);
    EXPECT_EQ(*map->Path, (List<AStarNode*>{&map->MapArray({0, 1}), &map->MapArray({1, 0})}));
    EXPECT_THAT(LogLines, testing::Contains(testing::HasSubstr("Find Path : 2")));
    EXPECT_THAT(LogLines, testing::Contains(testing::HasSubstr("Time : ")));
}

TEST_F(MapTest, PaintsThePathIntoItsCopy) {
    const Ref<Map> map = MakeMap({
        "...",
        "##.",
        "...",
    });
    map->StartPoint = {0, 0};
    map->EndPoint = {0, 2};
    map->PathColor = Color::Blue();
    map->Search();
    ASSERT_TRUE(map->Path);
    // The way round the wall takes diagonal steps through (2, 1), which is cheaper than going by
    // the corners. That is why the corner (2, 0) must stay unpainted below.
    EXPECT_EQ(map->Path->Count(), 5);
    map->DrawPath();
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 1}, {1, 2}, {0, 2}})
        EXPECT_EQ(map->Texture->GetPixel(x, y), Color::Blue()) << x << ", " << y;
    EXPECT_NE(map->Texture->GetPixel(2, 0), Color::Blue());
    // Painting must not reach the source texture.
    EXPECT_NE(map->MapTexture->GetPixel(0, 0), Color::Blue());
}

}  // namespace
}  // namespace Tavo::Maths::Sample
