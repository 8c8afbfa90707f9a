#include "engine/render/renderers/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/base/Hash.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/MaterialPropertyBlock.h"
#include "engine/render/mesh/Mesh.h"

namespace Tavo::inline Engine {

bool DrawState::operator==(const DrawState& other) const {
    return Mesh == other.Mesh && SubMesh == other.SubMesh && ReceivesShadows == other.ReceivesShadows &&
           IsMirrored == other.IsMirrored && SharesMaterialWith(other);
}

bool DrawState::SharesMaterialWith(const DrawState& other) const {
    return Material == other.Material && MainTexture == other.MainTexture &&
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

/// Most additions hold one copy, which a plain push spares a call to copy memory.
void Append(std::vector<DrawInstance>& to, std::span<const DrawInstance> instances) {
    if (instances.size() == 1)
        to.push_back(instances[0]);
    else
        to.insert(to.end(), instances.begin(), instances.end());
}

}  // namespace

void DrawList::Begin(const Vector3& viewPosition, const Quaternion& viewRotation, int lastQueue) {
    _lastQueue = lastQueue;
    _viewPosition = viewPosition;
    _viewRotation = viewRotation;
    _items.clear();
    _instances.clear();
    _batches.clear();
    _orderedInstances.clear();
}

void DrawList::Add(const DrawState& state, std::span<const DrawInstance> instances, int sortingOrder,
                   const Vector3& center) {
    AddState(state, nullptr, instances, sortingOrder, center);
}

void DrawList::Add(const DrawState& state, std::size_t hash, std::span<const DrawInstance> instances, int sortingOrder,
                   const Vector3& center) {
    AddState(state, &hash, instances, sortingOrder, center);
}

void DrawList::AddState(const DrawState& state, const std::size_t* hash, std::span<const DrawInstance> instances,
                        int sortingOrder, const Vector3& center) {
    const int queue = state.Material->RenderQueue();
    if (queue > _lastQueue || instances.empty() || state.Mesh->Indices(state.SubMesh).empty()) return;
    std::uint64_t within = Ordered(0.0f);
    if (queue <= RenderQueue::LastOpaque)
        within = hash ? *hash : state.Hash();
    else if (const float distance = (center - _viewPosition).SqrMagnitude(); !std::isnan(distance))
        within = Ordered(-distance);
    const std::uint64_t order = std::uint64_t{Ordered(queue)} << 32 | Ordered(sortingOrder);
    _items.push_back({{order, within},
                      {state, queue, static_cast<int>(_instances.size()), static_cast<int>(instances.size())},
                      &_instances});
    Append(_instances, instances);
}

void DrawList::AddFrom(const DrawList& other, std::size_t first, std::size_t end) {
    for (std::size_t index = first; index < end; ++index) {
        const Item& item = other._items[index];
        // The copies stay where they are until they are put in order.
        if (item.Batch.Queue <= _lastQueue) _items.push_back(item);
    }
}

void DrawList::GroupItems() {
    // Most additions share their key with many others, so grouping them first leaves few to sort. A group keeps the
    // order in which its additions came, which is where a full sort by key and then arrival would put them.
    _groups.clear();
    _nextOfItem.assign(_items.size(), SIZE_MAX);
    _groupSlots.assign(std::bit_ceil(std::max<std::size_t>(_items.size() * 2, 16)), 0);
    const std::size_t mask = _groupSlots.size() - 1;
    for (std::size_t item = 0; item < _items.size(); ++item) {
        const Key& key = _items[item].Key;
        std::size_t slot = ((key.Within ^ key.Order * 0x9E3779B97F4A7C15u) * 0xBF58476D1CE4E5B9u >> 32) & mask;
        while (_groupSlots[slot] != 0 && _groups[_groupSlots[slot] - 1].Key != key) slot = (slot + 1) & mask;
        if (_groupSlots[slot] == 0) {
            _groups.push_back({key, item, item});
            _groupSlots[slot] = static_cast<std::uint32_t>(_groups.size());
        } else {
            Group& group = _groups[_groupSlots[slot] - 1];
            _nextOfItem[group.LastItem] = item;
            group.LastItem = item;
        }
    }
}

void DrawList::Finish() {
    GroupItems();
    std::ranges::sort(_groups, {}, &Group::Key);
    for (const Group& group : _groups) {
        for (std::size_t index = group.FirstItem; index != SIZE_MAX; index = _nextOfItem[index]) {
            const auto& [key, item, pool] = _items[index];
            if (_batches.empty() || _batches.back().State != item.State)
                _batches.push_back({item.State, item.Queue, static_cast<int>(_orderedInstances.size()), 0});
            _batches.back().InstanceCount += item.InstanceCount;
            Append(_orderedInstances, std::span(*pool).subspan(item.FirstInstance, item.InstanceCount));
        }
    }
}

}  // namespace Tavo::inline Engine
