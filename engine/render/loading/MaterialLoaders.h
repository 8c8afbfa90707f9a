#pragma once

namespace Tavo::inline Engine {

/// Registers the loaders and written forms of shaders and materials.
void RegisterMaterialLoaders();

}  // namespace Tavo::inline Engine
