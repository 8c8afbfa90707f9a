#pragma once

#include <optional>

#include "engine/base/maths/Vector2Int.h"
#include "engine/render/backend/GlName.h"
#include "engine/render/image/Bitmap.h"

namespace Tavo::inline Engine {

/// An off-screen picture with depth and stencil.
class GpuTarget {
public:
    /// Throws InvalidOperationError if the driver refuses the size.
    GpuTarget(const Vector2Int& size, bool multisampled);

    const Vector2Int& Size() const { return _size; }
    /// Where to draw.
    GLuint Framebuffer() const { return _samples ? _samples->Framebuffer : _framebuffer; }

    /// Brings what was drawn into `ColorTexture`.
    void Resolve();
    GLuint ColorTexture() const { return _color; }
    /// Resolves, and stretches the picture over another framebuffer.
    void CopyTo(GLuint framebuffer, const Vector2Int& size);
    Bitmap Read();

private:
    struct Samples {
        GlFramebuffer Framebuffer;
        GlRenderbuffer Color;
    };

    Vector2Int _size;
    GlTexture _color;
    GlFramebuffer _framebuffer;
    GlRenderbuffer _depthStencil;
    std::optional<Samples> _samples;
};

}  // namespace Tavo::inline Engine
