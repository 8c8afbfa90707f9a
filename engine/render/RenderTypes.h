#pragma once

namespace Tavo::inline Engine {

/// Registers the renderer's components and assets, their loaders and their short written forms.
void RegisterRenderTypes();

}  // namespace Tavo::inline Engine
