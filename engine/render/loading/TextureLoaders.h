#pragma once

namespace Tavo::inline Engine {

/// Registers the loaders and written forms of textures and sprites.
void RegisterTextureLoaders();

}  // namespace Tavo::inline Engine
