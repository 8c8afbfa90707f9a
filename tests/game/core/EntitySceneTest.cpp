/*
 * Checks an entity's conversions between world, screen and interface points, and its walk over a
 * baked navigation mesh. The fixture's camera ties one world point to one screen point, and the
 * two conversion tests go there and back between them, each with another kind of canvas.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "game/core/view/CameraManager.h"
#include "game/ui/pages/UIController.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {
namespace {

/// The main camera looks along z from the origin, and sees as far up as it sees ahead.
class EntitySceneTest : public Testing::SmallSceneTest {
protected:
    EntitySceneTest() {
        Build<CameraManager>("Components: { Camera: { FieldOfView: 90 }, CameraManager: { Camera: . } }");
    }

    /// A quarter of the screen's height right of the centre, and an eighth of it up.
    const Vector3 InWorld{5, 2.5f, 10};
    // Half the view is as high as the point is far, 10 units, so the full height spans 20: 5 / 20
    // = 0.25 and 2.5 / 20 = 0.125. Scaling both axes by the height keeps this true at any aspect
    // ratio.
    const Vector3 FromCentre = Vector3(0.25f, 0.125f, 0) * Screen::Size().Y;
    const Vector3 OnScreen = Vector3(Screen::Size() / 2) + FromCentre;
};

TEST_F(EntitySceneTest, ConvertsBetweenTheWorldAndAnOverlay) {
    Build<UIController>("Components: { RectTransform: {}, Canvas: {}, UIController: { Enabled: false } }");
    EXPECT_THAT(EntityBase::WorldToUIAnchoredPosition(InWorld), IsNear(FromCentre, 0.01f));
    EXPECT_THAT(EntityBase::WorldToUIPosition(InWorld), IsNear(OnScreen, 0.01f));
    EXPECT_THAT(EntityBase::MouseToWorldPosition(OnScreen, 10), IsNear(InWorld, 0.01f));

    const auto marker = Spawn<EmptyEntity>();
    marker->SetPosition(OnScreen);
    // The depth is negative here, while MouseToWorldPosition takes it positive for the same point.
    EXPECT_THAT(marker->UIToWorldPosition(-10), IsNear(InWorld, 0.01f));
}

TEST_F(EntitySceneTest, ConvertsThroughTheInterfacesOwnCamera) {
    Build<UIController>(R"(
Children:
  - { Name: Lens, Position: [100, 0, 0], Components: { Camera: { Orthographic: true, OrthographicSize: 4 } } }
  - Name: UI
    Components:
      RectTransform:
      Canvas: { Mode: Camera, Camera: /Lens, PlaneDistance: 20 }
      UIController: { Enabled: false, Camera: /Lens }
)");
    // The lens sees 2 * 4 = 8 units of height, so the point lies 0.25 * 8 = 2 right of the lens at
    // x = 100 and 0.125 * 8 = 1 up, on the plane 20 ahead.
    const Vector3 onCanvas{102, 1, 20};
    EXPECT_THAT(EntityBase::WorldToUIAnchoredPosition(InWorld), IsNear(FromCentre, 0.1f));
    EXPECT_THAT(EntityBase::WorldToUIPosition(InWorld), IsNear(onCanvas, 0.01f));

    const auto marker = Spawn<EmptyEntity>();
    marker->SetPosition(onCanvas);
    EXPECT_THAT(marker->UIToWorldPosition(-10), IsNear(InWorld, 0.01f));
}

TEST_F(EntitySceneTest, WalksToEachDestinationBeforeItReportsArrival) {
    const auto ground = MakeShared<NavMeshData>();
    const Matrix4x4 flat = Matrix4x4::TRS({}, Quaternion::Euler({90, 0, 0}), {20, 20, 1});
    NavMesh::Bake(*ground, {}, {{Mesh::Quad(), nullptr, flat}}, {{}, {30, 10, 30}});
    NavMesh::AddData(ground);
    const auto walker = Build<EmptyEntity>("Components: { NavMeshAgent: {}, EmptyEntity: {} }");

    for (const float x : {6.0f, -6.0f}) {
        std::vector<float> arrivals;
        // The list lives for one leg, so the callback has to run within the five seconds below. It
        // must also run exactly once, or the list has the wrong length.
        walker->NavMoveTo({x, 0, 0}, 4, 0.5f, [&] { arrivals.push_back(walker->PositionX()); });
        RunSeconds(5);
        EXPECT_THAT(arrivals, testing::ElementsAre(testing::FloatNear(x, 0.6f)));
    }
}

}  // namespace
}  // namespace Tavo::Game
