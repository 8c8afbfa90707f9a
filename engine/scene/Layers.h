#pragma once

#include <string>
#include <string_view>

/// The names of the 32 layers that objects lie on. The project's settings name those that the engine does not.
namespace Tavo::inline Engine::Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;

/// -1 for a name that no layer has.
int NameToLayer(std::string_view name);
/// Empty for a layer without a name, and for a number that is no layer.
std::string LayerToName(int layer);
void SetName(int layer, std::string name);

}  // namespace Tavo::inline Engine::Layers
