#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine::StaticBatching {

/// Merges the enabled static mesh renderers at and below `root` into a few meshes, on new children of `root`, and
/// disables them. Only neighbours that are drawn alike are merged, so that what is out of view is still culled.
/// Renderers with several materials or a property block are left as they are.
void Combine(Ref<SceneObject> root);

}  // namespace Tavo::inline Engine::StaticBatching
