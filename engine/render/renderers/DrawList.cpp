#include "engine/render/renderers/DrawList.h"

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

void DrawList::Begin(const Vector3& viewPosition, const Quaternion& viewRotation, int lastQueue) {
    _lastQueue = lastQueue;
    _viewPosition = viewPosition;
    _viewRotation = viewRotation;
    _items.clear();
    _keys.clear();
    _instances.clear();
    _batches.clear();
    _orderedInstances.clear();
}

void DrawList::Add(const DrawState& state, std::span<const DrawInstance> instances, int sortingOrder,
                   const Vector3& center) {
    const int queue = state.Material->RenderQueue();
    if (queue > _lastQueue || instances.empty() || state.Mesh->Indices(state.SubMesh).empty()) return;
    Key key{queue, sortingOrder, 0, 0, _items.size()};
    if (queue <= RenderQueue::LastOpaque)
        key.State = state.Hash();
    else if (const float distance = (center - _viewPosition).SqrMagnitude(); !std::isnan(distance))
        key.Nearness = -distance;
    _keys.push_back(key);
    _items.push_back({state, queue, static_cast<int>(_instances.size()), static_cast<int>(instances.size())});
    _instances.insert(_instances.end(), instances.begin(), instances.end());
}

void DrawList::Finish() {
    std::sort(_keys.begin(), _keys.end());
    for (const Key& key : _keys) {
        const Batch& item = _items[key.Item];
        if (_batches.empty() || _batches.back().State != item.State)
            _batches.push_back({item.State, item.Queue, static_cast<int>(_orderedInstances.size()), 0});
        _batches.back().InstanceCount += item.InstanceCount;
        const auto first = _instances.begin() + item.FirstInstance;
        _orderedInstances.insert(_orderedInstances.end(), first, first + item.InstanceCount);
    }
}

}  // namespace Tavo::inline Engine
