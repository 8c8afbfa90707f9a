#include "engine/render/camera/Camera.h"

#include <cmath>

#include "tests/support/EngineTest.h"

namespace Tavo::inline Engine {
namespace {

using CameraView = Testing::EngineTest;

// The point at the right edge of a 9:16 view, ten units ahead.
constexpr float EdgeAtTen = 10 * 0.5625f * 0.36397f;  // tan(20 degrees)

TEST_F(CameraView, ANarrowScreenKeepsTheWidthOfItsNarrowestAspectAndAWideOneItsHeight) {
    const auto camera = Spawn<Camera>();
    camera->FieldOfView = 40;
    camera->NarrowestAspect = 0.5625f;
    struct Case {
        float Aspect;
        float EdgeX;      ///< Where the edge point falls across the view.
        float ShownView;  ///< Degrees from the top to the bottom.
    };
    const float tallView = 2 * std::atan(0.36397f * 0.5625f / (9.0f / 21)) * Mathf::Rad2Deg;
    for (const auto& [aspect, edgeX, shown] :
         {Case{0.5625f, 1, 40}, Case{9.0f / 21, 1, tallView}, Case{0.75f, 0.5f + 0.5f * 0.5625f / 0.75f, 40}}) {
        camera->SetAspect(aspect);
        EXPECT_NEAR(camera->ShownFieldOfView(), shown, 1e-3f) << aspect;
        EXPECT_NEAR(camera->WorldToViewportPoint({EdgeAtTen, 0, 10}).X, edgeX, 1e-4f) << aspect;
    }

    camera->NarrowestAspect = 0;
    camera->SetAspect(9.0f / 21);
    EXPECT_FLOAT_EQ(camera->ShownFieldOfView(), 40) << "it never widens by default";
}

}  // namespace
}  // namespace Tavo::inline Engine
