/*
 * Stacks built from short component descriptions are filled, emptied, moved and scattered here,
 * and the positions of their items are compared with worked-out slots. The fixture defines the
 * crate asset as a member, so the template name resolves before a test body builds a stack.
 * Simulated frames then let flights, trailing and physics play out. The last test drives the
 * unloading animation instead, which empties a cargo list and moves a rainbow held by a level.
 */
#include "game/kit/stack/StackList.h"

#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/renderers/Renderer.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/kit/stack/EndlessRainbow.h"
#include "game/kit/stack/StackDownAnimation.h"
#include "tests/support/DebugShapes.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

class StackListTest : public Testing::SmallSceneTest {
protected:
    Ref<StackList> BuildStack(const std::string& fields) {
        const auto stack = Build<StackList>("Components: { StackList: { Template: Test/Crate, " + fields + " } }");
        stack->Init();
        return stack;
    }

    // Spawns through the shared pool, so a crate that a stack has given back can come out here
    // again as the same object.
    Ref<EntityBase> CrateAt(Vector3 position) { return EntityBase::GamePool()->Spawn(Crate, nullptr, position); }

    const Ref<EntityBase> Crate = Define<EntityBase>("Test/Crate", "Components: { EmptyEntity: }");
};

TEST_F(StackListTest, FillsCentredLayersAndClosesGaps) {
    // The grid counts two along Z and three along X, with Z filling first. Slot 2 has X index 1
    // and Z index 0, giving (0, 0, -1); slot 7 is the second slot of the upper layer, giving (-1,
    // 0.5, 1).
    const auto stack = BuildStack("Grid: [2, 3], Size: [1, 0.5, 2]");
    stack->Add(8, true);
    EXPECT_THAT(stack->List[2]->Position(), IsNear(Vector3(0, 0, -1)));
    EXPECT_THAT(stack->List[7]->Position(), IsNear(Vector3(-1, 0.5f, 1)));
    EXPECT_EQ(stack->Height, 0.5f);

    const auto taken = stack->List[2];
    const auto next = stack->List[3];
    stack->Remove(taken, false);
    // The crate has already left the list, so this call must find nothing and leave it active,
    // although its flag differs from the first call.
    stack->Remove(taken, true);
    RunFrames();
    EXPECT_TRUE(taken->IsActiveAndEnabled());
    EXPECT_THAT(next->Position(), IsNear(Vector3(0, 0, -1)));

    // Only seven items are left; a count beyond that empties the stack.
    stack->Remove(100);
    RunFrames();
    EXPECT_FALSE(next->IsActiveAndEnabled());
    EXPECT_FALSE(stack->Pop());
    EXPECT_EQ(stack->Height, 0);
}

TEST_F(StackListTest, GuidesFillEachPreviewedSlotAndOutlineIt) {
    const auto stack = BuildStack("Grid: [2, 3], Size: [1, 0.5, 2], GizmosPreviewCount: 4");
    stack->GetTransform()->SetLocalScale({2, 2, 2});
    stack->OnDrawGuides();
    // Each box has faces of 0.5, 2 and 1 square units, twice over, and the stack doubles every edge.
    EXPECT_NEAR(Testing::FilledArea({0, 0.25f, 0, 0.25f}), 4 * 2 * 3.5f * 4, 1e-3f);
    EXPECT_EQ(Testing::LinesIn(Color::Green()), 4 * 12);

    stack->ShowGizmos = false;
    RunFrames();
    stack->OnDrawGuides();
    EXPECT_TRUE(DebugDraw::Triangles().empty());
}

TEST_F(StackListTest, ASlotKeepsItsJitterUntilInit) {
    const auto stack = BuildStack("RandPosFrom: -1, RandPosTo: 1");
    // The position is read after Pop, so it is the place the item had in its slot. The stack is
    // empty again afterwards, which makes the next landing use slot 0 too.
    const auto land = [&] {
        stack->Add(1, true);
        return stack->Pop()->Position();
    };
    const Vector3 first = land();
    EXPECT_EQ(land(), first);
    stack->Init();
    EXPECT_NE(land(), first);
}

TEST_F(StackListTest, FliesIntoItsSlotOnAMovingStack) {
    const auto stack = BuildStack("Size: 1, Scale: 0.5");
    stack->Add(1, true);
    const auto crate = CrateAt({8, 1, 0});
    int landings = 0;
    stack->AddParabola(crate, 2, 1, [&] { ++landings; });
    EXPECT_EQ(stack->Count(), 2);

    // Moving the stack in mid-flight shifts the goal from (0, 1, 0) to (0, 1, 6). Halfway there
    // the straight line is at (4, 1, 3), and the arc adds its full height of 2.
    stack->SetPositionZ(6);
    RunSeconds(0.5f);
    EXPECT_THAT(crate->Position(), IsNear(Vector3(4, 3, 3), 0.2f));
    RunSeconds(0.7f);
    EXPECT_THAT(crate->Position(), IsNear(Vector3(0, 1, 6)));
    EXPECT_THAT(crate->LocalScale(), IsNear(Vector3(0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(landings, 1);
}

TEST_F(StackListTest, AFlightLetsGoOfWhatThePoolHandsOutAgain) {
    const auto stack = BuildStack("Size: 1, Scale: 0.5, Rotate: [0, 90, 0]");
    const auto crate = CrateAt({8, 0, 0});
    stack->AddParabola(crate);
    RunFrames(5);
    // Init gives the flying crate back to the pool before it lands. The next spawn must return
    // that very object, or the checks below would prove nothing about the old flight.
    stack->Init();

    ASSERT_EQ(CrateAt({-3, 0, 0}), crate);
    RunSeconds(1);
    EXPECT_EQ(crate->Position(), Vector3(-3, 0, 0));
    EXPECT_EQ(crate->LocalScale(), Vector3::One());
    EXPECT_EQ(crate->EulerAnglesY(), 0);
}

TEST_F(StackListTest, TheTopTrailsBehindWhicheverWayTheCarrierFaces) {
    const auto stack = BuildStack(
        "Size: 1, EnableInertia: true, EffectFrame: 5, EffectSpeed: 60, MaxDistance: 0.1, MaxOffset: 2, MaxHeight: 1, "
        "OffsetCurve: &line [[0, 0, 1, 1], [1, 1, 1, 1]], HeightCurve: *line");
    stack->SetEulerAnglesY(70);
    stack->SetLocalScaleValue(2);
    stack->Add(2, true);
    // One unit a frame is ten times MaxDistance. The top item then lags by 1 and sinks by 0.5,
    // half of MaxOffset and MaxHeight, in world units despite the yaw of 70 and the scale of 2.
    for (int frame = 0; frame < 10; ++frame) {
        stack->SetPositionX(stack->PositionX() + 1);
        RunFrames();
    }
    EXPECT_THAT(stack->List[0]->Position(), IsNear(Vector3(10, 0, 0), 1e-3f));
    EXPECT_THAT(stack->List[1]->Position(), IsNear(Vector3(9, 1.5f, 0), 1e-3f));

    RunFrames(10);
    EXPECT_THAT(stack->List[1]->Position(), IsNear(Vector3(10, 2, 0), 1e-3f));
}

TEST_F(StackListTest, SpreadingThrowsTheBodiesAndLeavesTheRest) {
    const auto stack = BuildStack("Size: 2, SpreadForce: 400");
    // Gravity is off, so any distance from the slot at (0, 2, 0) comes from the spread and not
    // from falling.
    const auto barrel =
        Build<EntityBase>("Components: { EmptyEntity: , SphereCollider: , Rigidbody: { UseGravity: false } }");
    stack->Add(1, true);
    stack->Add(barrel);
    EXPECT_TRUE(barrel->Rigidbody->IsKinematic());

    stack->Spread();
    RunSeconds(1);
    EXPECT_GT(Vector3::Distance(barrel->Position(), {0, 2, 0}), 0.1f);
    EXPECT_EQ(stack->List[0]->Position(), Vector3::Zero());
}

TEST_F(StackListTest, UnloadsAsARowOfChipsThatLightsTheRainbow) {
    const auto level = Build<Level>(R"(
Components: { Level: , EndlessRainbow: { StartPos: ., FollowDummy: ./Dummy, RendererTrans: ./Bands, Duration: 0.2, MaterialProperty: Glow } }
Children:
  - Name: Dummy
  - Name: Bands
    Children:
      - { Position: [0, 0, 1], Components: { MeshRenderer: } }
      - { Position: [0, 0, 3], Components: { MeshRenderer: } }
      - { Position: [0, 0, 5], Components: { MeshRenderer: } })");
    // The animation's description names no rainbow, so the level that holds one is made current
    // before Init, and Rainbow is used right after it.
    LevelManager::Ins()->Level = level;
    const auto unload = Build<StackDownAnimation>("Components: { StackDownAnimation: { Height: 1, Scale: 1, "
                                                  "DumpDistance: 2, DumpSpeed: 12, DumpCurve: [[0, 0], [1, 1]] } }");
    unload->Init();
    unload->Rainbow->Cache();
    List<float> lit;
    unload->Rainbow->OnRainbow.AddListener([&](RainbowData band) { lit.Add(band.Value); });

    // The list itself is consumed, and the callbacks capture locals by reference, so all of these
    // must outlive the run.
    List<int> cargo{1, 2, 4};
    int unloaded = 0;
    bool isDone = false;
    unload->StartAnimation(
        Crate, cargo, [&](int item) { unloaded += item; }, [&] { isDone = true; });
    RunSeconds(1);
    EXPECT_TRUE(isDone && cargo.IsEmpty());
    EXPECT_EQ(unloaded, 7);
    // Three items at a spacing of 2 span z = 0 to 4. That passes the bands at 1 and 3 but not the
    // one at 5, hence two values.
    EXPECT_EQ(lit, (List<float>{1, 1.2f}));
    EXPECT_NEAR(unload->Rainbow->FollowDummy->Position().Z, 4, 1e-3f);
}

}  // namespace

}  // namespace Tavo::Game
