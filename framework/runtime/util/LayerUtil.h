#pragma once

#include "framework/extension/physics/LayerMaskExtension.h"

/// Only the low five bits of a layer's number count, so a name that no layer has sets bit 31.
namespace Tavo::Util::LayerUtil {

using Extension::LayerMaskExtension::NameToMask;

inline LayerMask GetLayerMaskByIndex(const List<int>& layerIndexs) {
    int bits = 0;
    for (const int layer : layerIndexs) bits |= LayerMask::Of(layer);
    return bits;
}

inline LayerMask Create(const List<std::string>& layerNames) { return NameToMask(layerNames); }
inline LayerMask Create(const List<int>& layerIndexs) { return GetLayerMaskByIndex(layerIndexs); }

}  // namespace Tavo::Util::LayerUtil
