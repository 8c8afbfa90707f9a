#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/maths/Bounds.h"

namespace Tavo::inline Engine {

class Mesh;
class Renderer;

/// The enabled renderers of active objects, oldest first, beside what culling reads of each, so that a camera walks
/// one dense array and visits a renderer only to draw it. Renderers add and remove themselves and say when their
/// bounds, layer or shadow flags change; it asks them again only then. One that cannot tell is asked in every frame.
class RendererTable {
public:
    /// What a camera tests before it visits the renderer.
    struct Entry {
        Engine::Bounds Bounds;
        int LayerBits = 0;  ///< The layer's bit; none while its bounds cannot be had.
        bool CastsShadows = false;
        bool ReceivesShadows = false;
    };

    static RendererTable& Get();

    /// Asks again what changed, and closes the gaps that removals left. Cameras call it before they walk it.
    void Refresh();
    /// The two line up, index for index, until the next change.
    std::span<const Entry> Entries() const { return _entries; }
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

    std::vector<Entry> _entries;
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
