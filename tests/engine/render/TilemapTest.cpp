/*
 * Checks a tilemap both as a container of tiles by cell and as something drawn. The first test
 * needs no picture and looks at lookups, the box around the used cells and the refresh call a tile
 * receives. The second fills a board, takes a picture, changes two cells and takes another. Probes
 * sit at cell centres, so a tile in the wrong cell shows as a wrong colour.
 */
#include "engine/render/tilemap/Tilemap.h"

#include "engine/render/texture/Sprite.h"
#include "engine/scene/Transform.h"
#include "tests/support/RenderTest.h"

namespace Tavo {
namespace {

class TilemapTest : public Testing::RenderTest {
protected:
    // The tint is kept apart from the texture, so a white texture with a tint can show that the
    // two are multiplied.
    static Shared<Tile> MakeTile(const Color& color, const Color& tint = Color::White()) {
        auto texture = MakeShared<Texture2D>(4, 4);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) texture->SetPixel(x, y, color);
        // Without this the pixels would stay in memory and not show when drawn.
        texture->Apply();
        auto tile = MakeShared<Tile>();
        tile->Sprite = Sprite::Create(texture);
        tile->Color = tint;
        return tile;
    }
};

/// Redraws its neighbours too, as a tile that joins up with them would.
class CountingTile : public TileBase {
public:
    // Mutable because RefreshTile is const and still has to record its calls.
    mutable List<Vector3Int> Refreshed;

    void RefreshTile(const Vector3Int& position, const TilemapView& tilemap) const override {
        Refreshed.Add(position);
        TileBase::RefreshTile(position, tilemap);
        // Goes through the view and not to the tile, so the cell to the right may be empty.
        tilemap.RefreshTile(position + Vector3Int::Right());
    }
};

TEST_F(TilemapTest, HoldsTilesAndTheBoxOfTheirCells) {
    const auto map = Spawn<Tilemap>("Map");
    EXPECT_EQ(map->CellBounds(), BoundsInt());
    const auto tile = MakeTile(Color::Red());
    const auto other = MakeShared<CountingTile>();
    map->SetTile({-2, 1, 0}, tile);
    map->SetTile({3, -1, 1}, other);
    EXPECT_EQ(map->GetTile({-2, 1, 0}), tile);
    // Asking for another type than the cell holds gives null, just like an empty cell.
    EXPECT_EQ(map->GetTile<Tile>({3, -1, 1}), nullptr);
    EXPECT_EQ(map->GetTile<CountingTile>({3, -1, 1}), other);
    EXPECT_EQ(map->GetTile({0, 0, 0}), nullptr);
    // x runs from -2 to 3, y from -1 to 1 and z from 0 to 1, which gives the size (6, 3, 2).
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{-2, -1, 0}, {6, 3, 2}}));
    EXPECT_EQ(other->Refreshed, (List<Vector3Int>{{3, -1, 1}}));

    map->SetTile({3, -1, 1}, nullptr);
    EXPECT_FALSE(map->HasTile({3, -1, 1}));
    // Clearing a cell shrinks the box to what is left.
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{-2, 1, 0}, {1, 1, 1}}));
}

TEST_F(TilemapTest, DrawsEachTileOverItsCell) {
    const auto map = Spawn<Tilemap>("Map");
    // Cell (x, y) now starts at (-4 + 2x, -4 + 2y), so its centre is one unit further: cell (1, 2)
    // is probed at (-1, 1).
    map->GetTransform()->SetPosition({-4, -4, 0});
    map->CellSize = {2, 2, 0};
    const auto grass = MakeTile(Color(0.2f, 0.7f, 0.2f));
    const auto soil = MakeTile(Color(0.6f, 0.4f, 0.2f));
    const auto water = MakeTile(Color::White(), Color(0.2f, 0.4f, 0.9f));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) map->SetTile({x, y, 0}, (x + y) % 2 == 0 ? grass : soil);
    map->SetTile({1, 2, 0}, water);
    map->SetTile({3, 3, 0}, nullptr);

    TakePicture();
    EXPECT_THAT(ColorAt(-3, -3), Shows(Color(0.2f, 0.7f, 0.2f)));
    EXPECT_THAT(ColorAt(-1, -3), Shows(Color(0.6f, 0.4f, 0.2f)));
    EXPECT_THAT(ColorAt(-1, 1), Shows(Color(0.2f, 0.4f, 0.9f)));
    EXPECT_THAT(ColorAt(3, 3), Shows(Color::Black()));
    // The board ends at x = 4.
    EXPECT_THAT(ColorAt(4.5f, 0), Shows(Color::Black()));

    // A change shows in the next picture.
    map->SetTile({3, 3, 0}, soil);
    map->SetTile({0, 0, 0}, nullptr);
    TakePicture();
    EXPECT_THAT(ColorAt(3, 3), Shows(Color(0.6f, 0.4f, 0.2f)));
    EXPECT_THAT(ColorAt(-3, -3), Shows(Color::Black()));
}

}  // namespace
}  // namespace Tavo
