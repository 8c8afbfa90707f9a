#pragma once

#include "engine/base/containers/List.h"
#include "engine/base/maths/LayerMask.h"

namespace Tavo::Extension::inline LayerMaskExtension {

inline bool Contains(LayerMask mask, int layerIndex) { return mask.Contains(layerIndex); }
/// Reads the value of `mask` as a layer's number, and tells whether the other mask holds that layer.
inline bool Contains(LayerMask mask, LayerMask otherLayerMask) { return otherLayerMask.Contains(mask.Value); }

/// The highest layer. An empty mask, or one with layer 31, logs an error and gives -1.
int GetLayerIndex(LayerMask mask);
inline LayerMask Inverse(LayerMask mask) { return ~mask.Value; }

/// A name that no layer has stands for layer 31.
LayerMask NameToMask(const List<std::string>& layerNames);
inline LayerMask AddToMask(LayerMask mask, const List<std::string>& names) { return mask | NameToMask(names); }
inline LayerMask RemoveFromMask(LayerMask mask, const List<std::string>& names) { return mask & ~NameToMask(names); }

/// From the lowest layer up, without those that have no name.
List<std::string> MaskToNames(LayerMask mask);
std::string MaskToString(LayerMask mask, std::string_view delimiter = ", ");

}  // namespace Tavo::Extension::inline LayerMaskExtension
