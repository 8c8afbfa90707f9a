/*
 * Empties tile map cells and tests what they hold. The overloads that take a map wrap it in a
 * TilemapView and hand over to the ones that take a view, so both kinds of caller share one
 * comparison.
 */
#include "framework/extension/tilemap/TilemapExtension.h"

namespace Tavo::Extension::inline TilemapExtension {

void ClearTile(Ref<Tilemap> tilemap, const Vector3Int& position) { tilemap->SetTile(position, nullptr); }

bool IsTile(Ref<Tilemap> tilemap, const Vector3Int& position, const Shared<TileBase>& tile) {
    return IsTile(TilemapView(tilemap), position, tile);
}

bool IsTile(const TilemapView& tilemap, const Vector3Int& position, const Shared<TileBase>& tile) {
    return tilemap.GetTile(position) == tile;
}

bool IsTile(Ref<Tilemap> tilemap, const Vector3Int& position, const Shared<TileBase>& tile,
            const TileComparer& comparer) {
    return IsTile(TilemapView(tilemap), position, tile, comparer);
}

bool IsTile(const TilemapView& tilemap, const Vector3Int& position, const Shared<TileBase>& tile,
            const TileComparer& comparer) {
    // An empty comparer is refused here, before the cell is read.
    if (!comparer) ThrowNullReference();
    return comparer(tilemap.GetTile(position), tile);
}

}  // namespace Tavo::Extension::inline TilemapExtension
