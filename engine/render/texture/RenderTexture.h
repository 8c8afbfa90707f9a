#pragma once

#include "engine/base/object/Shared.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/texture/Texture.h"

namespace Tavo::inline Engine {

/// A texture that a camera draws into. It always has depth and stencil, and lives only in video memory.
class RenderTexture : public Texture {
public:
    /// What `Texture2D::ReadPixels` reads; the screen when null.
    static inline Shared<RenderTexture> Active;

    RenderTexture(int width, int height);

    int Width() const override { return _width; }
    int Height() const override { return _height; }

    /// What was last drawn into it; transparent black before that.
    Bitmap ReadBitmap();

private:
    int _width;
    int _height;
};

}  // namespace Tavo::inline Engine
