#pragma once

#include <cstddef>
#include <iterator>
#include <optional>

#include "engine/base/object/Delegate.h"
#include "engine/render/tilemap/Tilemap.h"

/// Clearing and testing cells of a tile map, and walking its used cells. Each test and walk works alike on a map and
/// on the view of it that a tile is handed. Main thread only.
namespace Tavo::Extension::inline TilemapExtension {

/// Whether the caller counts two tiles, either of which may be null, as the same.
using TileComparer = Delegate<bool(Shared<TileBase> tileA, Shared<TileBase> tileB)>;

template <std::derived_from<TileBase> TTile>
struct UsedTile {
    Vector3Int Position;
    Shared<TTile> Tile;
};

/// The cells that hold a TTile, as a lazy sequence. Each walk reads the map's cell bounds when it starts and then
/// goes through every cell of that box from its lower corner, x fastest, then y, then z, asking the map for each
/// cell as it comes: tiles set or cleared during a walk show or not, according to whether it has passed their cells.
template <std::derived_from<TileBase> TTile>
class UsedTiles {
public:
    class Iterator {
    public:
        using value_type = UsedTile<TTile>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const TilemapView& tilemap)
            : _tilemap(tilemap), _bounds(tilemap.CellBounds()), _position(_bounds.Min() - Vector3Int::Right()) {
            _isDone = _bounds.Size.X <= 0 || _bounds.Size.Y <= 0 || _bounds.Size.Z <= 0;
            Advance();
        }

        const value_type& operator*() const { return _current; }
        const value_type* operator->() const { return &_current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return _isDone; }

    private:
        void Advance() {
            while (!_isDone && Step()) {
                if (Shared<TTile> tile = _tilemap->GetTile<TTile>(_position)) {
                    _current = {_position, std::move(tile)};
                    return;
                }
            }
            _isDone = true;
            _current = {};
        }

        /// To the next cell of the box; false after the last.
        bool Step() {
            const Vector3Int min = _bounds.Min();
            const Vector3Int max = _bounds.Max();
            if (++_position.X < max.X) return true;
            _position.X = min.X;
            if (++_position.Y < max.Y) return true;
            _position.Y = min.Y;
            return ++_position.Z < max.Z;
        }

        std::optional<TilemapView> _tilemap;
        BoundsInt _bounds;
        Vector3Int _position;
        value_type _current;
        bool _isDone = true;
    };

    explicit UsedTiles(TilemapView tilemap) : _tilemap(tilemap) {}

    /// Starts a walk of its own.
    Iterator begin() const { return Iterator(_tilemap); }
    std::default_sentinel_t end() const { return {}; }

private:
    TilemapView _tilemap;
};

/// Empties the cell; an empty one stays empty.
void ClearTile(Ref<Tilemap> tilemap, const Vector3Int& position);

/// Whether the cell holds this very tile; null for an empty cell.
bool IsTile(Ref<Tilemap> tilemap, const Vector3Int& position, const Shared<TileBase>& tile);
bool IsTile(const TilemapView& tilemap, const Vector3Int& position, const Shared<TileBase>& tile);
/// What `comparer` says of the cell's tile, first, and `tile`.
bool IsTile(Ref<Tilemap> tilemap, const Vector3Int& position, const Shared<TileBase>& tile,
            const TileComparer& comparer);
bool IsTile(const TilemapView& tilemap, const Vector3Int& position, const Shared<TileBase>& tile,
            const TileComparer& comparer);

/// Reads nothing until a walk starts.
template <std::derived_from<TileBase> TTile = TileBase>
UsedTiles<TTile> GetUsedTiles(Ref<Tilemap> tilemap) {
    return UsedTiles<TTile>(TilemapView(tilemap));
}
template <std::derived_from<TileBase> TTile = TileBase>
UsedTiles<TTile> GetUsedTiles(const TilemapView& tilemap) {
    return UsedTiles<TTile>(tilemap);
}

}  // namespace Tavo::Extension::inline TilemapExtension
