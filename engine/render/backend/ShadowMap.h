#pragma once

#include "engine/base/maths/Bounds.h"
#include "engine/base/maths/Matrix4x4.h"
#include "engine/render/backend/GlName.h"

namespace Tavo::inline Engine {

/// The scene's depth as the sun sees it.
class ShadowMap {
public:
    struct View {
        Matrix4x4 ViewProjection;
        float TexelSize = 0;  ///< In world units.
    };

    explicit ShadowMap(int size);

    int Size() const { return _size; }
    GLuint Framebuffer() const { return _framebuffer; }
    GLuint DepthTexture() const { return _depth; }

    /// The sun's view of what a camera sees within `distance`, between the lowest and the highest point of
    /// `receivers`. It moves in whole texels and grows in steps, so that edges do not crawl as the camera moves.
    View Fit(const Matrix4x4& cameraView, const Matrix4x4& cameraProjection, float distance, const Bounds& receivers,
             const Quaternion& sun) const;

private:
    int _size;
    GlTexture _depth;
    GlFramebuffer _framebuffer;
};

}  // namespace Tavo::inline Engine
