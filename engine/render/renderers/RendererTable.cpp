#include "engine/render/renderers/RendererTable.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Tavo::inline Engine {

namespace {

constexpr std::uint32_t NoSlot = Renderer::NoSlot;

}  // namespace

RendererTable& RendererTable::Get() {
    static auto& table = *new RendererTable();  // Outlives the renderers that are torn down at exit.
    return table;
}

void RendererTable::Add(Renderer& renderer) {
    const auto slot = static_cast<std::uint32_t>(_renderers.size());
    _bounds.emplace_back();
    _traits.emplace_back();
    _renderers.push_back(&renderer);
    _meshStamps.emplace_back();
    renderer._slot = slot;
    // One that cannot tell of its changes stays marked, so that it is never listed twice.
    renderer._isMarked = true;
    (renderer.TellsChanges() ? _changed : _everyFrame).push_back(slot);
}

void RendererTable::Remove(Renderer& renderer) {
    const std::uint32_t slot = std::exchange(renderer._slot, NoSlot);
    renderer._isMarked = false;
    _renderers[slot] = nullptr;
    _traits[slot] = {};
    _meshStamps[slot] = {};
    ++_gaps;
}

void RendererTable::MarkChanged(Renderer& renderer) {
    if (renderer._slot == NoSlot || std::exchange(renderer._isMarked, true)) return;
    _changed.push_back(renderer._slot);
    // Its mesh may be gone before it is asked again.
    _meshStamps[renderer._slot] = {};
}

void RendererTable::Compact() {
    _newSlots.resize(_renderers.size());
    std::uint32_t kept = 0;
    for (std::uint32_t slot = 0; slot < _renderers.size(); ++slot) {
        Renderer* renderer = _renderers[slot];
        _newSlots[slot] = renderer ? kept : NoSlot;
        if (!renderer) continue;
        if (slot != kept) {
            _bounds[kept] = _bounds[slot];
            _traits[kept] = _traits[slot];
            _renderers[kept] = renderer;
            _meshStamps[kept] = _meshStamps[slot];
            renderer->_slot = kept;
        }
        ++kept;
    }
    _bounds.resize(kept);
    _traits.resize(kept);
    _renderers.resize(kept);
    _meshStamps.resize(kept);
    for (std::vector<std::uint32_t>* slots : {&_changed, &_everyFrame}) {
        std::erase_if(*slots, [&](std::uint32_t& slot) { return (slot = _newSlots[slot]) == NoSlot; });
    }
    _gaps = 0;
}

void RendererTable::Refresh() {
    if (_gaps != 0) Compact();
    if (const unsigned edits = Mesh::WatchedEdits(); edits != _meshEditsSeen) {
        _meshEditsSeen = edits;
        for (std::uint32_t slot = 0; slot < _meshStamps.size(); ++slot) {
            const MeshStamp& stamp = _meshStamps[slot];
            if (stamp.Mesh && stamp.Mesh->Version() != stamp.Version) MarkChanged(*_renderers[slot]);
        }
    }
    // Asking may add, remove or mark renderers, so each slot is looked up again.
    _asking.swap(_changed);
    for (const std::uint32_t slot : _asking) {
        if (Renderer* renderer = _renderers[slot]) {
            renderer->_isMarked = false;
            Ask(slot);
        }
    }
    _asking.clear();
    for (std::size_t index = 0; index < _everyFrame.size(); ++index)
        if (_renderers[_everyFrame[index]]) Ask(_everyFrame[index]);
}

void RendererTable::Ask(std::uint32_t slot) {
    Renderer& renderer = *_renderers[slot];
    Engine::Bounds bounds;
    const bool isKnown = renderer.Guarded([&] { bounds = renderer.Bounds(); });
    // Bounds() may have added renderers; the slot stays, the storage may not.
    if (_renderers[slot] != &renderer) return;
    _bounds[slot] = bounds;
    _traits[slot] = {
        static_cast<std::uint8_t>(renderer.OwnLayer() & 31),
        static_cast<std::uint8_t>(isKnown ? Traits::IsKnown | (renderer.CastShadows() ? Traits::CastsShadows : 0) |
                                                (renderer.ReceiveShadows() ? Traits::ReceivesShadows : 0)
                                          : 0)};
    const Mesh* mesh = renderer.KeptMesh();
    _meshStamps[slot] = {mesh, mesh ? mesh->Version() : 0};
    // One whose bounds failed is asked again, and logs again, in the next frame.
    if (!isKnown) MarkChanged(renderer);
}

}  // namespace Tavo::inline Engine
