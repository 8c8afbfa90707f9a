#include "framework/runtime/gizmos/GizmoShapes.h"

#include <numbers>

#include "tests/support/DebugShapes.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Render {
namespace {

using GizmoShapesTest = Testing::EngineTest;

TEST_F(GizmoShapesTest, MarkersAreSolidUnlessAskedForWireFrames) {
    const auto cube = Spawn<GizmosCube>();
    const auto cuboid = Spawn<GizmosCuboid>();
    const auto sphere = Spawn<GizmosSphere>();
    cube->Size = 2;
    cube->DrawGizmos();
    EXPECT_NEAR(Testing::FilledArea(cube->Color), 6 * 4, 1e-4f);
    cuboid->DrawGizmos();
    EXPECT_NEAR(Testing::FilledArea(cuboid->Color), 6 * 4 + 2 * (1 + 2 + 2), 1e-4f);
    sphere->Color = Color::Red();
    sphere->DrawGizmos();
    EXPECT_NEAR(Testing::FilledArea(Color::Red()), 4 * std::numbers::pi_v<float>, 0.3f) << "near a sphere's surface";
    EXPECT_TRUE(DebugDraw::Lines().empty());

    RunFrames();
    for (const Ref<GizmoMarker> marker : {Ref<GizmoMarker>(cube), Ref<GizmoMarker>(cuboid), Ref<GizmoMarker>(sphere)})
        marker->IsWire = true;
    cube->DrawGizmos();
    cuboid->DrawGizmos();
    sphere->DrawGizmos();
    EXPECT_TRUE(DebugDraw::Triangles().empty());
    EXPECT_EQ(Testing::LinesIn(cube->Color), 2 * 12);
    EXPECT_EQ(Testing::LinesIn(Color::Red()), 3 * 24);
}

}  // namespace
}  // namespace Tavo::Render
