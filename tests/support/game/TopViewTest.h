#pragma once

#include "engine/render/camera/Camera.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Testing {

/// A small scene under a camera that looks straight down from (0, 20, 0), with +x to the right and +z up the screen.
class TopViewTest : public SmallSceneTest {
protected:
    const Ref<Engine::Camera> View =
        Build<Engine::Camera>("{ Position: [0, 20, 0], Rotation: [90, 0, 0], Components: { Camera: { Orthographic: "
                              "true, OrthographicSize: 20 } } }");

    /// The pixel that shows that spot of the ground.
    Vector2 Over(float x, float z = 0) const {
        const Vector3 pixel = View->WorldToScreenPoint({x, 0, z});
        return {pixel.X, pixel.Y};
    }
};

}  // namespace Tavo::Testing
