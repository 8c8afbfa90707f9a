/*
 * Checks that the wait for a navigation agent lasts while it travels and ends once it is within
 * its stopping distance.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Script.h"
#include "framework/extension/physics/NavMeshAgentExtension.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Async {

namespace {

using NavigationWait = Testing::EngineTest;

TEST_F(NavigationWait, EndsWhenTheAgentIsWithinItsStoppingDistance) {
    const auto agent = Spawn<NavMeshAgent>();
    EXPECT_FALSE(Extension::IsArrive(agent)) << "off the mesh";

    const auto ground = MakeShared<NavMeshData>();
    // A quad stands upright, so it is turned by 90 degrees to lie flat and scaled to a floor of 20
    // by 20.
    NavMesh::Bake(*ground, {},
                  {{Mesh::Quad(), nullptr, Matrix4x4::TRS({}, Quaternion::Euler({90, 0, 0}), {20, 20, 1})}},
                  {{}, {30, 10, 30}});
    NavMesh::AddData(ground);
    agent->StoppingDistance = 1;
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));

    const RoutineHandle wait = Spawn<Script>()->StartRoutine(YieldBuilder::WaitForNavMeshAgentArrive(agent));
    // Half a second is too short for the trip, which shows that the wait does not end as soon as a
    // destination is set.
    RunSeconds(0.5f);
    EXPECT_TRUE(wait.IsRunning());
    EXPECT_FALSE(Extension::IsArrive(agent));
    RunSeconds(4);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(Extension::IsArrive(agent));
    // The agent halts one unit before its destination at 6.
    EXPECT_NEAR(agent->GetTransform()->Position().X, 5, 0.2f);
}

}  // namespace

}  // namespace Tavo::Async
