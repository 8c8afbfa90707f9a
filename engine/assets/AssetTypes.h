#pragma once

namespace Tavo::inline Engine {

/// Registers the plain asset classes, their loaders, and the short written forms of the engine's value types.
void RegisterAssetTypes();

/// Names the layers as "ProjectSettings" says, if there is such an asset.
void ApplyProjectSettings();

}  // namespace Tavo::inline Engine
