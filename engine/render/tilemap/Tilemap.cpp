/*
 * Keeps tiles by cell and turns them into one mesh for each texture. Erasing or refreshing a cell
 * only sets a flag; the next `Submit` rebuilds the geometry of the whole map if the flag is set,
 * then draws each layer with the object's matrix.
 */
#include "engine/render/tilemap/Tilemap.h"

#include <cmath>

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {
Shared<TileBase> Tilemap::GetTile(const Vector3Int& position) const {
    const auto found = _tiles.find(position);
    return found == _tiles.end() ? nullptr : found->second;
}

void Tilemap::SetTile(const Vector3Int& position, Shared<TileBase> tile) {
    if (!tile) {
        // An erased tile is not asked to refresh, so the map marks the cell itself. Emptying an
        // empty cell changes nothing.
        if (_tiles.erase(position) > 0) RefreshTile(position);
        return;
    }
    // The tile goes in before its refresh, so an override that reads the map already finds it
    // there.
    _tiles.insert_or_assign(position, tile);
    tile->RefreshTile(position, TilemapView(this));
}

void Tilemap::RefreshTile(const Vector3Int& /*position*/) { _isDirty = true; }

BoundsInt Tilemap::CellBounds() const {
    if (_tiles.empty()) return {};
    Vector3Int min = _tiles.begin()->first;
    Vector3Int max = min;
    for (const auto& [position, tile] : _tiles) {
        min = Vector3Int::Min(min, position);
        max = Vector3Int::Max(max, position);
    }
    // `max` is the last cell, not the one past it, hence the added one: tiles at x 2 and 5 give a
    // size of 4.
    return {min, max - min + Vector3Int::One()};
}

Vector3 Tilemap::CellToLocal(const Vector3Int& cell) const { return Vector3::Scale(Vector3(cell), CellSize); }

Bounds Tilemap::Bounds() {
    if (_tiles.empty()) return EmptyBounds();
    // Cells 2 to 5 with a `CellSize.X` of 0.5 start at 1 and are 2 wide, so their centre lies at
    // 2.
    const BoundsInt cells = CellBounds();
    const Vector3 min = CellToLocal(cells.Min());
    const Vector3 size = Vector3::Scale(Vector3(cells.Size), CellSize);
    return Engine::Bounds(min + size / 2, size).Transformed(GetTransform()->LocalToWorldMatrix());
}

void Tilemap::Rebuild() {
    // Cleared first, so that a refresh asked for by a tile's `GetTileData` sets it again and
    // brings another rebuild at the next `Submit`.
    _isDirty = false;
    std::unordered_map<ObjectId, Geometry> geometries;
    const TilemapView view(this);
    for (const auto& [position, tile] : _tiles) {
        TileData data;
        tile->GetTileData(position, view, data);
        if (!data.Sprite || !data.Sprite->Texture) continue;
        const ObjectId texture = data.Sprite->Texture->Identity();
        Geometry& geometry = geometries[texture];
        const Vector3 corner = CellToLocal(position);
        geometry.AddQuad(Rect(corner.X, corner.Y, CellSize.X, CellSize.Y), data.Sprite->Uv(), Color32(data.Color));
        // A Rect has no depth, so the four vertices just added take the cell's z here.
        for (auto vertex = geometry.Vertices.end() - 4; vertex != geometry.Vertices.end(); ++vertex)
            vertex->Position.Z = corner.Z;
        Layer& layer = _layers[texture];
        layer.Texture = data.Sprite->Texture;
        if (!layer.Mesh) layer.Mesh = MakeShared<Mesh>();
    }
    // Drops the layers whose texture no tile shows any more, and with them their hold on it. What
    // remains has the same keys as `geometries`, and a mesh for each, which the next loop and
    // `Submit` rely on.
    std::erase_if(_layers, [&](const auto& layer) { return !geometries.contains(layer.first); });
    for (const auto& [texture, geometry] : geometries) _layers[texture].Mesh->SetGeometry(geometry);
}

void Tilemap::Submit(DrawList& list) {
    if (_isDirty) Rebuild();
    const DrawInstance instance{GetTransform()->LocalToWorldMatrix()};
    for (const auto& [texture, layer] : _layers)
        SubmitMesh(list, *layer.Mesh, {&instance, 1}, GetTransform()->Position(), layer.Texture.Get());
}

void Tilemap::Describe(TypeBuilder<Tilemap>& type) { type.Base<Renderer>().Field("CellSize", &Tilemap::CellSize); }

}  // namespace Tavo::inline Engine
