#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/maths/Color.h"
#include "engine/base/maths/Vector3Int.h"
#include "engine/render/texture/Sprite.h"

namespace Tavo::inline Engine {

class TilemapView;

/// What a cell shows: its sprite stretched over the cell, tinted.
struct TileData {
    Shared<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White();
};

/// The base of what a tile map's cells hold. One tile asset may fill any number of cells, of any number of maps; the
/// map hands it a read-only view of itself.
class TileBase : public Asset {
public:
    /// Says what the cell at `position` shows. Nothing, unless overridden.
    virtual void GetTileData(const Vector3Int& position, const TilemapView& tilemap, TileData& tileData) const;
    /// Runs when the tile is put into a cell or asked to refresh: it marks the cells to draw again, by default its own.
    /// A tile whose look depends on its neighbours marks them too.
    virtual void RefreshTile(const Vector3Int& position, const TilemapView& tilemap) const;

    static void Describe(TypeBuilder<TileBase>& type);
};

/// A tile that shows one sprite in one colour.
class Tile : public TileBase {
public:
    Shared<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White();

    void GetTileData(const Vector3Int& position, const TilemapView& tilemap, TileData& tileData) const override;

    static void Describe(TypeBuilder<Tile>& type);
};

}  // namespace Tavo::inline Engine
