#pragma once

#include "engine/render/texture/Texture2D.h"

/// Whole textures. Every result is applied.
namespace Tavo::Render::Draw::TextureUtil {

Shared<Texture2D> Copy(const Shared<Texture2D>& source);

/// Lays the lower left `width` by `height` of `dest` over `source` at (x, y); it is `source` that changes and is
/// returned.
Shared<Texture2D> DrawTextureTrans(int x, int y, int width, int height, const Shared<Texture2D>& source,
                                   const Shared<Texture2D>& dest);

/// A copy without the transparent margins; of the whole texture when all of it is transparent.
Shared<Texture2D> ClipBlank(const Shared<Texture2D>& origin);

}  // namespace Tavo::Render::Draw::TextureUtil
