#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"

namespace Tavo::Extension::inline RendererExtension {

/// Whether its bounds reach into the camera's view.
bool IsVisible(Ref<Renderer> renderer, Ref<Camera> camera);
/// In the world. With the children, the box also holds the object's own position.
Bounds GetBounds(Ref<Renderer> renderer, bool includeChildren = true);

/// In play, the renderer's own copy, and otherwise the shared one. Null for an index that has none.
Shared<Material> GetMaterial(Ref<Renderer> renderer, int materialIndex);
// An index beyond the end changes nothing, and a negative one throws OutOfRangeError.
void SetMaterial(Ref<Renderer> renderer, int materialIndex, Shared<Material> material);
void SetSharedMaterial(Ref<Renderer> renderer, int materialIndex, Shared<Material> material);

}  // namespace Tavo::Extension::inline RendererExtension
