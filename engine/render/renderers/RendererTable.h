#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/maths/Bounds.h"

namespace Tavo::inline Engine {

class Mesh;
class Renderer;

/// The enabled renderers of active objects, oldest first, beside what culling reads of each, so that a camera walks
/// dense arrays and visits a renderer only to draw it. The boxes and the few bits tested before them lie apart, so that
/// a walk that needs only one of the two streams through no bytes of the other. Renderers add and remove themselves and
/// say when their bounds, layer or shadow flags change; it asks them again only then. One that cannot tell is asked in
/// every frame.
class RendererTable {
public:
    /// What a camera tests of a renderer before its box.
    struct Traits {
        enum : std::uint8_t { IsKnown = 1, CastsShadows = 2, ReceivesShadows = 4 };

        std::uint8_t Layer = 0;  ///< Its layer's number, of which only the low five bits count.
        std::uint8_t Flags = 0;  ///< None while its bounds cannot be had.

        /// Whether its bounds are known and a camera with `mask` sees its layer.
        bool IsIn(int mask) const { return (Flags & IsKnown) && (static_cast<unsigned>(mask) >> Layer & 1u); }
        bool Casts() const { return Flags & CastsShadows; }
        bool Receives() const { return Flags & ReceivesShadows; }
    };

    static RendererTable& Get();

    /// Asks again what changed, and closes the gaps that removals left. Cameras call it before they walk it.
    void Refresh();
    /// The three line up, index for index, until the next change.
    std::span<const Engine::Bounds> Bounds() const { return _bounds; }
    std::span<const Traits> TraitsOf() const { return _traits; }
    std::span<Renderer* const> Renderers() const { return _renderers; }

private:
    friend class Renderer;

    /// The mesh whose edits change an entry's bounds, and its version when they were taken.
    struct MeshStamp {
        const Engine::Mesh* Mesh = nullptr;
        unsigned Version = 0;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void MarkChanged(Renderer& renderer);
    void Compact();
    void Ask(std::uint32_t slot);

    std::vector<Engine::Bounds> _bounds;
    std::vector<Traits> _traits;
    std::vector<Renderer*> _renderers;  ///< Null in the gap of one removed since the last refresh.
    std::vector<MeshStamp> _meshStamps;
    std::vector<std::uint32_t> _changed;     ///< Slots to ask again.
    std::vector<std::uint32_t> _asking;      ///< Those being asked, while new ones gather in `_changed`.
    std::vector<std::uint32_t> _everyFrame;  ///< Slots of renderers that cannot tell of their changes.
    std::vector<std::uint32_t> _newSlots;    ///< Scratch for closing gaps.
    std::size_t _gaps = 0;
    unsigned _meshEditsSeen = 0;
};

}  // namespace Tavo::inline Engine
