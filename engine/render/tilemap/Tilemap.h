#pragma once

#include <unordered_map>

#include "engine/base/Hash.h"
#include "engine/base/maths/BoundsInt.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/tilemap/Tile.h"

namespace Tavo::inline Engine {

class Mesh;

/// A grid of cells in its object's xy plane, each holding a tile or none, and drawn as one quad per tile. Cell
/// (x, y, z) has its lower corner at (x, y, z) times `CellSize` in the object's space; z steps towards the camera
/// only if `CellSize.Z` says so.
///
/// The map holds its tiles. Drawing is rebuilt after a change, at the next picture, one draw call for each texture.
class Tilemap : public Renderer {
public:
    Vector3 CellSize = {1, 1, 0};

    /// Null for an empty cell.
    Shared<TileBase> GetTile(const Vector3Int& position) const;
    /// Null for an empty cell and for a tile of another class.
    template <std::derived_from<TileBase> TTile>
    Shared<TTile> GetTile(const Vector3Int& position) const {
        return GetTile(position).template As<TTile>();
    }
    bool HasTile(const Vector3Int& position) const { return _tiles.contains(position); }
    /// Null empties the cell. The new tile is asked to refresh the cell, and may refresh its neighbours.
    void SetTile(const Vector3Int& position, Shared<TileBase> tile);
    /// Draws the cell again at the next picture, with what its tile then says.
    void RefreshTile(const Vector3Int& position);
    /// The smallest box that holds every tile; empty, at the origin, when there is none.
    BoundsInt CellBounds() const;

    Vector3 CellToLocal(const Vector3Int& cell) const;

    Engine::Bounds Bounds() override;
    void Submit(DrawList& list) override;
    static void Describe(TypeBuilder<Tilemap>& type);

private:
    std::string_view DefaultShader() const override { return "Sprite"; }
    void Rebuild();

    std::unordered_map<Vector3Int, Shared<TileBase>, Hasher> _tiles;
    /// The tiles of one texture, kept alive while they are drawn.
    struct Layer {
        Shared<Texture2D> Texture;
        Shared<Engine::Mesh> Mesh;
    };

    std::unordered_map<ObjectId, Layer> _layers;  ///< By texture.
    bool _isDirty = false;
};

/// What a tile may see of the map that it is in: it reads cells and asks for them to be drawn again.
class TilemapView {
public:
    explicit TilemapView(Ref<Engine::Tilemap> tilemap) : _tilemap(tilemap) {}

    Ref<Engine::Tilemap> Tilemap() const { return _tilemap; }
    Shared<TileBase> GetTile(const Vector3Int& position) const { return _tilemap->GetTile(position); }
    template <std::derived_from<TileBase> TTile>
    Shared<TTile> GetTile(const Vector3Int& position) const {
        return _tilemap->GetTile<TTile>(position);
    }
    BoundsInt CellBounds() const { return _tilemap->CellBounds(); }
    void RefreshTile(const Vector3Int& position) const { _tilemap->RefreshTile(position); }

private:
    Ref<Engine::Tilemap> _tilemap;
};

}  // namespace Tavo::inline Engine
