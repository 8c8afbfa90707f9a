#pragma once

namespace Tavo::inline Engine {

/// Registers the loaders and written forms of models, meshes and the palette's colours.
void RegisterModelLoaders();

}  // namespace Tavo::inline Engine
