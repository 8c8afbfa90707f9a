/*
 * Checks the lazy walk over a tilemap's used cells and the helpers that compare or clear a single
 * cell. The fixture gives each test a new map and two tiles of different classes, and CellsOf
 * turns a walk into a list of positions. The last test runs the same walk from inside a tile's
 * refresh, where only the map's view is at hand.
 */
#include "framework/extension/tilemap/TilemapExtension.h"

#include "tests/support/EngineTest.h"

namespace Tavo::Extension {
namespace {

// Adds nothing but a runtime type of its own, by which the typed walk picks it out among plain
// tiles.
class Crop : public Tile {};

/// Walks the map from inside a tile's refresh, through the view that the map hands it.
class SurveyTile : public TileBase {
public:
    // Mutable because the refresh that fills it is const.
    mutable List<Vector3Int> Seen;

    void RefreshTile(const Vector3Int& position, const TilemapView& tilemap) const override {
        TileBase::RefreshTile(position, tilemap);
        // Keeps only the latest refresh, however often the map asks for one.
        Seen.Clear();
        for (const auto& [cell, tile] : GetUsedTiles<Crop>(tilemap)) Seen.Add(cell);
        // The tile must already be in its cell when its refresh runs.
        EXPECT_EQ(tilemap.GetTile(position).Get(), this);
    }
};

class TilemapExtensionTest : public Testing::EngineTest {
protected:
    template <class TTile>
    static List<Vector3Int> CellsOf(const UsedTiles<TTile>& tiles) {
        List<Vector3Int> cells;
        for (const UsedTile<TTile>& used : tiles) {
            // A walk yields used cells only, so an entry without a tile is a failure.
            EXPECT_TRUE(used.Tile);
            cells.Add(used.Position);
        }
        return cells;
    }

    Ref<Tilemap> Map = Spawn<Tilemap>("Map");
    Shared<Tile> Grass = MakeShared<Tile>();
    Shared<Crop> Wheat = MakeShared<Crop>();
};

TEST_F(TilemapExtensionTest, WalksUsedCellsXFastestThenYThenZ) {
    EXPECT_TRUE(CellsOf(GetUsedTiles(Map)).IsEmpty());
    // Cells are set out of order, so the order found can come only from the walk.
    Map->SetTile({2, 1, 0}, Grass);
    Map->SetTile({0, 0, 0}, Grass);
    Map->SetTile({1, 0, 1}, Wheat);
    Map->SetTile({0, 1, 0}, Wheat);
    Map->SetTile({1, 0, 0}, Grass);
    EXPECT_EQ(CellsOf(GetUsedTiles(Map)), (List<Vector3Int>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, {1, 0, 1}}));
    EXPECT_EQ(CellsOf(GetUsedTiles<Crop>(Map)), (List<Vector3Int>{{0, 1, 0}, {1, 0, 1}}));
    EXPECT_EQ(GetUsedTiles<Crop>(Map).begin()->Tile, Wheat);
}

TEST_F(TilemapExtensionTest, ReadsNothingUntilAWalkStartsAndEachWalkIsWhole) {
    // Made while the map is still empty, yet the walks below find the tiles set afterwards.
    const auto tiles = GetUsedTiles(Map);
    Map->SetTile({-1, 0, 0}, Grass);
    Map->SetTile({1, 0, 0}, Grass);
    EXPECT_EQ(CellsOf(tiles), (List<Vector3Int>{{-1, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(CellsOf(tiles), (List<Vector3Int>{{-1, 0, 0}, {1, 0, 0}}));

    // A walk sees changes to cells ahead of it, within the box that it read when it started.
    List<Vector3Int> seen;
    for (const auto& [cell, tile] : tiles) {
        seen.Add(cell);
        if (cell == Vector3Int(-1, 0, 0)) {
            // The box spans x from -1 to 1. Cell 1 is cleared before the walk reaches it and cell
            // 0 is filled in time, but cell 5 lies outside.
            ClearTile(Map, {1, 0, 0});
            Map->SetTile({0, 0, 0}, Wheat);
            Map->SetTile({5, 0, 0}, Wheat);
        }
    }
    EXPECT_EQ(seen, (List<Vector3Int>{{-1, 0, 0}, {0, 0, 0}}));
}

TEST_F(TilemapExtensionTest, TestsACellByIdentityOrByTheCallersComparer) {
    Map->SetTile({0, 0, 0}, Grass);
    EXPECT_TRUE(IsTile(Map, {0, 0, 0}, Grass));
    // A new tile of the same class is still another tile.
    EXPECT_FALSE(IsTile(Map, {0, 0, 0}, MakeShared<Tile>()));
    EXPECT_TRUE(IsTile(Map, {3, 3, 0}, nullptr));
    EXPECT_FALSE(IsTile(Map, {0, 0, 0}, nullptr));

    List<std::pair<TileBase*, TileBase*>> asked;
    const TileComparer sameClass = [&](Shared<TileBase> tileA, Shared<TileBase> tileB) {
        asked.Add({tileA.Get(), tileB.Get()});
        // Both pointers are tested first, as typeid has to dereference them to find the runtime
        // class.
        return tileA && tileB && typeid(*tileA) == typeid(*tileB);
    };
    EXPECT_TRUE(IsTile(Map, {0, 0, 0}, MakeShared<Tile>(), sameClass));
    EXPECT_FALSE(IsTile(TilemapView(Map), {0, 0, 0}, Wheat, sameClass));
    // Stops here on a wrong count, since the next line indexes the list.
    ASSERT_EQ(asked.Count(), 2);
    // The comparer gets the map's tile first and the caller's second.
    EXPECT_EQ(asked[1], (std::pair<TileBase*, TileBase*>{Grass.Get(), Wheat.Get()}));

    ClearTile(Map, {0, 0, 0});
    // Clearing a cell that is already empty is allowed.
    ClearTile(Map, {0, 0, 0});
    EXPECT_FALSE(Map->HasTile({0, 0, 0}));
}

TEST_F(TilemapExtensionTest, TilesSeeTheMapThroughTheirView) {
    const auto survey = MakeShared<SurveyTile>();
    Map->SetTile({0, 0, 0}, Wheat);
    Map->SetTile({2, 0, 0}, Grass);
    // Placed last, so the other two tiles are on the map when this one's refresh looks around.
    Map->SetTile({1, 1, 0}, survey);
    EXPECT_EQ(survey->Seen, (List<Vector3Int>{{0, 0, 0}}));
}

}  // namespace
}  // namespace Tavo::Extension
