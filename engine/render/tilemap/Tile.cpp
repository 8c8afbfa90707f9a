/*
 * Gives tiles their default behaviour: a base tile leaves the cell's data untouched and marks only
 * its own cell on a refresh, while a `Tile` copies its sprite and colour into that data.
 */
#include "engine/render/tilemap/Tile.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/tilemap/Tilemap.h"

namespace Tavo::inline Engine {

// The sprite stays null, so `Tilemap::Rebuild` skips the cell.
void TileBase::GetTileData(const Vector3Int& /*position*/, const TilemapView& /*tilemap*/,
                           TileData& /*tileData*/) const {}

void TileBase::RefreshTile(const Vector3Int& position, const TilemapView& tilemap) const {
    tilemap.RefreshTile(position);
}

void TileBase::Describe(TypeBuilder<TileBase>& type) { type.Base<Asset>(); }

void Tile::GetTileData(const Vector3Int& /*position*/, const TilemapView& /*tilemap*/, TileData& tileData) const {
    tileData.Sprite = Sprite;
    tileData.Color = Color;
}

void Tile::Describe(TypeBuilder<Tile>& type) {
    type.Base<TileBase>().Field("Sprite", &Tile::Sprite).Field("Color", &Tile::Color);
}

}  // namespace Tavo::inline Engine
