/*
 * Keeps one table of names, indexed by layer number, for lookup in both directions and for
 * renaming.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"

namespace Tavo::inline Engine::Layers {
namespace {

std::array<std::string, Count> names = {"Default", "", "Ignore Raycast", "", "", "UI"};

}  // namespace

int NameToLayer(std::string_view name) {
    const auto at = std::ranges::find(names, name);
    // An empty name would otherwise match the first unnamed layer, 1 at the start. Of equal names,
    // the lowest layer wins.
    return name.empty() || at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

std::string LayerToName(int layer) { return layer >= 0 && layer < Count ? names[layer] : std::string(); }

void SetName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) ThrowBadIndex(layer, Count);
    names[layer] = std::move(name);
}

}  // namespace Tavo::inline Engine::Layers
