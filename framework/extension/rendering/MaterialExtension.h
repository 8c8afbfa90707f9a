#pragma once

#include "engine/render/material/Material.h"

namespace Tavo::Extension::inline MaterialExtension {

/// `Cutout` drops pixels by their alpha, `Fade` blends by it, and `Transparent` blends premultiplied colour.
enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

/// As last stored in "_Mode".
RenderingMode GetRenderingMode(Shared<Material> material);
/// Sets the blend, the depth write, the keywords and the queue. An unknown mode is only stored.
void SetRenderingMode(Shared<Material> material, RenderingMode renderingMode);

}  // namespace Tavo::Extension::inline MaterialExtension
