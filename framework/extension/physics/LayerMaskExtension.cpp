/*
 * Translates layer masks to and from lists of layer names, and finds the highest layer in a mask.
 * MaskToString joins what MaskToNames gives, so both skip unnamed layers and keep the same order.
 */
#include "framework/extension/physics/LayerMaskExtension.h"

#include <bit>

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/scene/Layers.h"

namespace Tavo::Extension::inline LayerMaskExtension {

int GetLayerIndex(LayerMask mask) {
    // Layer 31 is the sign bit, so a mask that holds it is negative and fails this test. For 40,
    // binary 101000, bit_width gives 6 and the result is 5.
    if (mask.Value > 0) return static_cast<int>(std::bit_width(static_cast<unsigned>(mask.Value))) - 1;
    Logger::Error("Get LayerMask Index Error");
    return -1;
}

LayerMask NameToMask(const List<std::string>& layerNames) {
    int bits = 0;
    for (const std::string& name : layerNames) bits |= LayerMask::Of(Layers::NameToLayer(name));
    return bits;
}

List<std::string> MaskToNames(LayerMask mask) {
    List<std::string> names;
    for (int layer = 0; layer < Layers::Count; ++layer)
        if (auto name = Layers::LayerToName(layer); mask.Contains(layer) && !name.empty()) names.Add(std::move(name));
    return names;
}

std::string MaskToString(LayerMask mask, std::string_view delimiter) {
    const List<std::string> names = MaskToNames(mask);
    return fmt::to_string(fmt::join(names.Span(), delimiter));
}

}  // namespace Tavo::Extension::inline LayerMaskExtension
