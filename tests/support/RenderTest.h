#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Testing {

/// An engine with a 100 x 100 screen and an orthographic camera. It looks along z at a black background, and sees x and
/// y from -5 to 5.
class RenderTest : public EngineTest {
protected:
    RenderTest();

    /// Draws the scene, for `ColorAt` to read.
    void TakePicture() { Picture = Graphics::Screenshot(); }
    /// The pixel of the last picture that shows a world point.
    Color ColorAt(float x, float y, float z = 0) const;
    /// Allows for rounding to bytes and for filtering.
    static auto Shows(const Color& color) { return IsNear(color, 0.03f); }

    static Shared<Material> Unlit(const Color& color);
    /// A square that faces the camera.
    static Ref<MeshRenderer> AddQuad(Shared<Material> material, const Vector3& position = {}, float size = 2);

    Ref<Camera> View;
    Bitmap Picture;
};

}  // namespace Tavo::Testing
