/*
 * Sets up a drawable texture that clamps at its edges, and reads its pixels back through the
 * graphics device.
 */
#include "engine/render/texture/RenderTexture.h"

#include "engine/render/backend/GraphicsDevice.h"

namespace Tavo::inline Engine {

RenderTexture::RenderTexture(int width, int height) : _width(width), _height(height) {
    Bitmap::CheckSize(width, height);
    WrapMode = TextureWrapMode::Clamp;
}

Bitmap RenderTexture::ReadBitmap() { return GraphicsDevice::Acquire().TargetOf(*this).Read(); }

}  // namespace Tavo::inline Engine
