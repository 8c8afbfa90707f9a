#include "engine/render/renderers/DrawList.h"

#include <bit>

#include "engine/base/Hash.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/MaterialPropertyBlock.h"
#include "engine/render/mesh/Mesh.h"

namespace Tavo::inline Engine {

bool DrawState::operator==(const DrawState& other) const {
    return Mesh == other.Mesh && SubMesh == other.SubMesh && Material == other.Material &&
           MainTexture == other.MainTexture && ReceivesShadows == other.ReceivesShadows &&
           IsMirrored == other.IsMirrored &&
           (Properties && other.Properties ? *Properties == *other.Properties : Properties == other.Properties);
}

std::size_t DrawState::Hash() const {
    // Identities rather than addresses, so that a seeded run draws in the same order.
    return HashOf(Material->Identity(), Mesh->Identity(), SubMesh, Properties ? Properties->Hash() : 0,
                  MainTexture ? MainTexture->Identity() : 0, ReceivesShadows, IsMirrored);
}

namespace {

/// Keeps the order of signed integers and of floats in their unsigned bits.
constexpr std::uint32_t Ordered(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }
std::uint32_t Ordered(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);  // Minus zero counts as zero.
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

}  // namespace

void DrawList::Begin(const Vector3& viewPosition, const Quaternion& viewRotation, int lastQueue) {
    _lastQueue = lastQueue;
    _viewPosition = viewPosition;
    _viewRotation = viewRotation;
    _items.clear();
    _keys.clear();
    _sorted.clear();
    _instances.clear();
    _batches.clear();
    _orderedInstances.clear();
}

void DrawList::Add(const DrawState& state, std::span<const DrawInstance> instances, int sortingOrder,
                   const Vector3& center) {
    const int queue = state.Material->RenderQueue();
    if (queue > _lastQueue || instances.empty() || state.Mesh->Indices(state.SubMesh).empty()) return;
    std::uint64_t within = Ordered(0.0f);
    if (queue <= RenderQueue::LastOpaque)
        within = state.Hash();
    else if (const float distance = (center - _viewPosition).SqrMagnitude(); !std::isnan(distance))
        within = Ordered(-distance);
    const std::uint64_t order = std::uint64_t{Ordered(queue)} << 32 | Ordered(sortingOrder);
    AddItem({state, queue, 0, static_cast<int>(instances.size())}, order, within, instances);
}

void DrawList::AddFrom(const DrawList& other, std::size_t first, std::size_t end) {
    for (std::size_t index = first; index < end; ++index) {
        const Batch& item = other._items[index];
        if (item.Queue > _lastQueue) continue;
        const auto instances = std::span(other._instances).subspan(item.FirstInstance, item.InstanceCount);
        AddItem(item, other._keys[index].Order, other._keys[index].Within, instances);
    }
}

void DrawList::AddItem(const Batch& item, std::uint64_t order, std::uint64_t within,
                       std::span<const DrawInstance> instances) {
    _keys.push_back({order, within, _items.size()});
    _items.push_back({item.State, item.Queue, static_cast<int>(_instances.size()), item.InstanceCount});
    _instances.insert(_instances.end(), instances.begin(), instances.end());
}

void DrawList::Finish() {
    _sorted.assign(_keys.begin(), _keys.end());
    std::sort(_sorted.begin(), _sorted.end());
    for (const Key& key : _sorted) {
        const Batch& item = _items[key.Item];
        if (_batches.empty() || _batches.back().State != item.State)
            _batches.push_back({item.State, item.Queue, static_cast<int>(_orderedInstances.size()), 0});
        _batches.back().InstanceCount += item.InstanceCount;
        const auto first = _instances.begin() + item.FirstInstance;
        _orderedInstances.insert(_orderedInstances.end(), first, first + item.InstanceCount);
    }
}

}  // namespace Tavo::inline Engine
