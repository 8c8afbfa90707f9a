/*
 * Drives the shooting, throwing and looking controls with simulated touches and checks the
 * directions, speeds and angles that come out. The fixture lays the ground, and BuildAiming puts a
 * player with one control on it. Touches go through Press, MoveTo and Release, where Over turns a
 * point on the ground into a point on the screen. The shot and throw tests collect what the
 * callbacks report in local lists.
 */
#include "engine/render/renderers/LineRenderer.h"
#include "game/kit/controls/PlayerControlFps.h"
#include "game/kit/controls/PlayerControlShoot.h"
#include "game/kit/controls/PlayerControlThrow.h"
#include "game/kit/player/PlayerState.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/TopViewTest.h"

namespace Tavo::Game {

namespace {

/// The player stands at the origin on ground of layer 9, whose top is at height 0.
class AimTest : public Testing::TopViewTest {
protected:
    AimTest() {
        // The controls below find the ground by TouchLayer 512, which is the bit of layer 9 (1 <<
        // 9).
        Build<Transform>("{ Layer: 9, Components: { BoxCollider: { Size: [30, 1, 30], Center: [0, -0.5, 0] } } }");
    }

    template <class TControl>
    Ref<TControl> BuildAiming(const std::string& control) {
        return BuildPlayer(control)->template GetComponent<TControl>();
    }
};

TEST_F(AimTest, AShotPointsAwayFromTheFingerAndBouncesOffWalls) {
    // ReflexLayer 1024 is the bit of layer 10. The wall is 1 unit deep around z = -5, so its near
    // face is at -4.5.
    Build<Transform>("{ Layer: 10, Position: [0, 0, -5], Components: { BoxCollider: { Size: [30, 2, 1] } } }");
    const auto shoot = BuildAiming<PlayerControlShoot>(
        "PlayerControlShoot: { TouchLayer: 512, ReflexLayer: 1024, PreviewLength: 10, LineRenderer: ., TouchObj: "
        "./Renderer }\n  LineRenderer:");
    int starts = 0;
    List<Vector3> aims, ends;
    shoot->OnShootStart = [&] { ++starts; };
    shoot->OnShoot = [&](Vector3 direction) { aims.Add(direction); };
    shoot->OnShootEnd = [&](Vector3 direction) { ends.Add(direction); };

    Press(Over(0, 3));
    MoveTo(Over(0, 3));
    EXPECT_TRUE(shoot->TouchObj->ActiveSelf());
    EXPECT_EQ(starts, 1);
    // The press and the move report one aim each, although the finger stayed where it was.
    ASSERT_EQ(aims.Count(), 2);
    EXPECT_THAT(aims[1], IsNear(Vector3(0, 0, -1), 1e-4f));
    const List<Vector3>& line = shoot->LineRenderer->Positions;
    ASSERT_EQ(line.Count(), 3) << "to the wall, and back from it";
    EXPECT_THAT(line[1], IsNear(Vector3(0, 0, -4.5f), 1e-3f));
    // PreviewLength covers the whole path: 4.5 of the 10 units reach the wall, and the other 5.5
    // lead back to z = 1.
    EXPECT_THAT(line[2], IsNear(Vector3(0, 0, 1), 1e-3f));

    Release();
    EXPECT_TRUE(shoot->TouchObj->ActiveSelf()) << "the marker shows the touch that the frame began with";
    ASSERT_EQ(ends.Count(), 1);
    RunFrames();
    EXPECT_FALSE(shoot->TouchObj->ActiveSelf());
    EXPECT_THAT(ends[0], IsNear(Vector3(0, 0, -1), 1e-4f));

    // A touch that was dropped when input was taken away ends without a shot.
    Press(Over(2, 2));
    shoot->State->EnableInput = false;
    RunFrames();
    shoot->State->EnableInput = true;
    Release();
    EXPECT_EQ(ends.Count(), 1);
}

TEST_F(AimTest, AThrowRisesAwayFromTheFingerFasterTheFurtherItIs) {
    const auto aim = BuildAiming<PlayerControlThrow>(
        "PlayerControlThrow: { TouchLayer: 512, ThrowSpeedMap: { SrcFrom: 0, SrcTo: 10, DstFrom: 0, DstTo: 20 } }");
    int starts = 0;
    List<Vector3> ends;
    aim->OnThrowStart = [&] { ++starts; };
    aim->OnThrowEnd = [&](Vector3 direction) { ends.Add(direction); };

    Press(Over(0, -4));
    MoveTo(Over(0, -4));
    EXPECT_EQ(starts, 1);
    // The unit vector away from the finger gets a height of 0.5 and is normalised again: (0, 0, 1)
    // becomes (0, 0.5, 1), the same direction as (0, 1, 2). The map doubles the distance, so 4
    // units give a speed of 8.
    EXPECT_THAT(aim->ThrowDirection, IsNear(Vector3(0, 1, 2).Normalized(), 1e-3f));
    EXPECT_NEAR(aim->ThrowSpeed, 8, 0.01f);
    Release();
    ASSERT_EQ(ends.Count(), 1);
    EXPECT_FALSE(aim->IsThrowing);

    Press(Over(0, 0));
    // With no distance to the finger only the added height is left, so the direction is still a
    // valid unit vector.
    EXPECT_THAT(aim->ThrowDirection, IsNear(Vector3(0, 1, 0), 1e-4f)) << "straight up, from right under the start";
    Release();

    // Thrown from 3 units above a touch 4 units away, the throw leaves along (0, 0.6, 0.8) before it is levelled, so it
    // climbs more steeply than from level ground.
    aim->StartPos = Build<Transform>("{ Position: [0, 3, 0] }");
    Press(Over(0, -4));
    MoveTo(Over(0, -4));
    EXPECT_THAT(aim->ThrowDirection, IsNear(Vector3(0, 0.5f, 0.8f).Normalized(), 1e-4f));
    // The distance is measured in space, not along the ground: 3 up and 4 across make 5 units,
    // hence speed 10.
    EXPECT_NEAR(aim->ThrowSpeed, 10, 0.01f);
    Release();
}

TEST_F(AimTest, AParabolaEndsBeforeItsFirstPointBelowTheDropHeight) {
    const auto aim = BuildAiming<PlayerControlThrow>("PlayerControlThrow: { DropHeight: -0.5 }");
    // Steps of 0.1 s at 5 units a second: the fall after each is 0, 0.098 and 0.294, and then 0.589 is too far.
    const List<Vector3> points = aim->CalculateParabola({}, {1, 0, 0}, 5);
    ASSERT_EQ(points.Count(), 4);
    // Each step moves the point before gravity changes the velocity, so the falls are 0, 1 and 3
    // times 0.0981. The start is a point too, which makes four.
    EXPECT_THAT(points[3], IsNear(Vector3(1.5f, -0.2943f, 0), 1e-4f));

    // DropHeight is a height in the world, not a depth below the start. One step up from -1
    // reaches only -0.9, still under -0.5, so just the start is returned.
    EXPECT_EQ(aim->CalculateParabola({0, -1, 0}, {0, 1, 0}, 1), (List<Vector3>{{0, -1, 0}}));
    aim->CacheTimeStep = 0;
    EXPECT_EQ(aim->CalculateParabola({}, {1, 0, 0}, 5).Count(), 1) << "without a time step it would never end";
}

TEST_F(AimTest, DraggingTurnsTheViewWithinItsLimits) {
    const auto look = BuildAiming<PlayerControlFps>(
        "PlayerControlFps: { RotateSpeed: [60, 60, 0], RotateMin: [-30, -45, 0], RotateMax: [30, 45, 0] }");
    Press({300, 300});
    MoveTo({300, 310});
    // Ten pixels turn the view by ten degrees, and a pitch of -10 reads back as 350.
    EXPECT_THAT(look->TargetTrans()->LocalEulerAngles(), IsNear(Vector3(350, 0, 0), 1e-2f)) << "up lowers the pitch";
    MoveTo({400, 310});
    // A hundred pixels to the right would turn much further, but RotateMax holds the yaw at 45.
    EXPECT_THAT(look->TargetTrans()->LocalEulerAngles(), IsNear(Vector3(350, 45, 0), 1e-2f));
    MoveTo({400, 200});
    EXPECT_NEAR(look->TargetTrans()->LocalEulerAngles().X, 30, 1e-2f);
    Release();
    MoveTo({0, 0});
    EXPECT_NEAR(look->TargetTrans()->LocalEulerAngles().Y, 45, 1e-2f) << "a lifted finger turns nothing";
}

}  // namespace

}  // namespace Tavo::Game
