/*
 * Checks components that move a camera or other objects over time: the follower, the billboard,
 * the change of projection, the orbit and the real-time clip player. The follower is partly driven
 * by calling its update with a step of one second, so its speeds can be read directly as distances
 * or fractions. The others run through whole frames. Objects that must be set up before their
 * components wake are created inactive and switched on afterwards.
 */
#include <cmath>
#include <numbers>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/camera/Camera.h"
#include "framework/runtime/animation/RealTimeAnimation.h"
#include "framework/runtime/camera/CameraFollow.h"
#include "framework/runtime/camera/CameraProjectionChange.h"
#include "framework/runtime/camera/FaceToCamera.h"
#include "framework/runtime/physics/Revolution.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Util {

namespace {

using CameraComponents = Testing::EngineTest;
using Interpolation = CameraFollow::InterpolationType;

TEST_F(CameraComponents, AFollowerClosesOnItsTargetByItsMode) {
    struct Case {
        Interpolation Mode;
        float Speed;
        Vector3 Lands;
    };
    const auto target = Spawn<Transform>("Target");
    target->SetPosition({10, 0, 0});
    // The goal is (11, 5, 0), and the way there runs in all three axes before y is held.
    const float towards = 11 * 4 / std::sqrt(11.0f * 11 + 4 * 4);
    // Lerp at 0.25 covers a quarter of 11, which is 2.75, and a speed of 4 is held at the whole
    // way. MoveTowards goes 4 units along the slanted line, of which about 3.76 fall on x.
    for (const auto& [mode, speed, lands] :
         {Case{Interpolation::Lerp, 0.25f, {2.75f, 1, 0}}, Case{Interpolation::Lerp, 4, {11, 1, 0}},
          Case{Interpolation::Lerp, 0, {0, 1, 0}}, Case{Interpolation::MoveTowards, 4, {towards, 1, 0}},
          Case{Interpolation::MoveTowards, 40, {11, 1, 0}}}) {
        const auto follow = Spawn<CameraFollow>();
        follow->Target = target;
        follow->Position = {1, 5, 0};
        // Height is not followed, so y stays at 1 although the goal lies at 5.
        follow->EnablePosY = false;
        follow->GetTransform()->SetPosition({0, 1, 0});
        follow->MoveInterpolationMode = mode;
        follow->MoveSpeed = speed;
        follow->UpdateInternal(1);
        EXPECT_THAT(follow->GetTransform()->Position(), IsNear(lands)) << static_cast<int>(mode) << " " << speed;
    }
}

TEST_F(CameraComponents, AFollowerTurnsItsAnglesAsNumbersOrAsARotation) {
    const auto follow = Spawn<CameraFollow>();
    follow->Target = Spawn<Transform>("Target");
    follow->GetTransform()->SetEulerAngles({0, 350, 0});
    follow->Rotation = {0, 10, 0};
    follow->RotateInterpolationMode = Interpolation::MoveTowards;
    follow->RotateSpeed = 100;
    follow->UpdateInternal(1);
    // MoveTowards treats the angles as plain numbers, so 350 goes 100 down towards 10.
    EXPECT_NEAR(follow->GetTransform()->EulerAngles().Y, 250, 1e-3f) << "down through 180, not across 360";

    follow->GetTransform()->SetEulerAngles({0, 350, 0});
    follow->RotateInterpolationMode = Interpolation::Lerp;
    follow->RotateSpeed = 0.5f;
    follow->UpdateInternal(1);
    // Lerp turns as a rotation and takes the short arc of 20 degrees, so half of it ends at 0.
    EXPECT_NEAR(follow->GetTransform()->EulerAngles().Y, 0, 1e-2f);

    follow->RotateMode = CameraFollow::RotateType::LookAtTarget;
    follow->Target->SetPosition({5, 0, 0});
    follow->Rotation = {};
    follow->RotateSpeed = 1;
    // The follower must stay at its place, or the direction to the target at (5, 0, 0) would no
    // longer be straight to the right.
    follow->MoveSpeed = 0;
    follow->UpdateInternal(1);
    EXPECT_THAT(follow->GetTransform()->Forward(), IsNear(Vector3::Right(), 1e-3f));
}

TEST_F(CameraComponents, AFollowerWithoutATargetStandsStillInEveryStep) {
    const auto follow = Spawn<CameraFollow>();
    follow->MoveSpeed = 1;
    follow->GetTransform()->SetPosition({1, 2, 3});
    RunFrames(3);
    follow->Target = Spawn<Transform>("Target");
    follow->UpdateMode = CameraFollow::UpdateType::Frame;
    RunFrames(2);
    // The follower does move once it has a target, so standing still later on cannot come from a
    // setup in which it never moves.
    EXPECT_NE(follow->GetTransform()->Position(), Vector3(1, 2, 3));
    const Vector3 reached = follow->GetTransform()->Position();
    // The follower still holds its reference, so a destroyed target has to be treated like one
    // that was never set.
    DestroyImmediate(follow->Target->GetSceneObject());
    RunFrames(3);
    EXPECT_EQ(follow->GetTransform()->Position(), reached);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CameraComponents, ABillboardFacesTheMainCameraAndWaitsForOne) {
    const auto board = Spawn<FaceToCamera>();
    board->GetTransform()->SetEulerAngles({0, 30, 0});
    RunFrames();
    // There is no camera yet, so the board keeps the angles it was given.
    EXPECT_THAT(board->GetTransform()->EulerAngles(), IsNear(Vector3(0, 30, 0), 1e-3f));

    const auto camera = Spawn<Camera>("Camera");
    camera->GetTransform()->SetEulerAngles({20, 70, 0});
    camera->GetTransform()->SetPosition({0, 0, -10});
    RunFrames();
    // In its first mode the board takes over the camera's own direction, wherever the camera
    // stands.
    EXPECT_THAT(board->GetTransform()->Forward(), IsNear(camera->GetTransform()->Forward(), 1e-4f));
    board->Mode = FaceToCamera::FaceToMode::SelfForward;
    RunFrames();
    // In this mode only the positions count: the line from the camera at z = -10 to the board runs
    // along forward, although the camera itself is turned.
    EXPECT_THAT(board->GetTransform()->Forward(), IsNear(Vector3::Forward(), 1e-4f));
}

TEST_F(CameraComponents, AProjectionChangeBlendsOnceIntoTheOtherProjection) {
    const auto change = Spawn<Camera>("Camera")->GetSceneObject()->AddComponent<CameraProjectionChange>();
    const auto camera = change->Camera;
    // An untouched second camera supplies the orthographic matrix that the change has to end with.
    const auto reference = Spawn<Camera>("Reference");
    reference->Orthographic = true;
    const Matrix4x4 orthographic = reference->ProjectionMatrix();
    const Matrix4x4 perspective = camera->ProjectionMatrix();

    change->ChangeProjection = true;
    RunFrames(10, 0.025f);
    // After 0.25 seconds the matrix is already blending, but the flag only switches once the
    // change is complete.
    EXPECT_FALSE(camera->Orthographic);
    EXPECT_NE(camera->ProjectionMatrix(), perspective);
    change->ChangeProjection = true;  // Dropped: a change is running.
    RunFrames(12, 0.025f);
    EXPECT_TRUE(camera->Orthographic);
    EXPECT_EQ(camera->ProjectionMatrix(), orthographic);
    // Had the second request been kept for later, these 0.75 seconds would be enough for it to
    // turn the projection back.
    RunFrames(30, 0.025f);
    EXPECT_TRUE(camera->Orthographic);

    // A change that ends in its first frame happens once.
    change->ProjectionChangeTime = 0.001f;
    change->ChangeProjection = true;
    RunFrames();
    EXPECT_FALSE(camera->Orthographic);
    RunFrames(3);
    EXPECT_FALSE(camera->Orthographic);
    EXPECT_EQ(camera->ProjectionMatrix(), perspective);
}

TEST_F(CameraComponents, AnOrbitRunsRoundItsTargetOnceBothAreSet) {
    const auto orbit = Spawn<Physical::Revolution>();
    // With neither object set the orbit has to wait without an error.
    RunFrames(2);
    const auto centre = Spawn<Transform>("Centre");
    centre->SetPosition({1, 1, 1});
    const auto moon = Spawn<Transform>("Moon");
    moon->SetPosition({4, 1, 1});
    orbit->RevolutionTarget = centre;
    orbit->RevolutionSelf = moon;
    RunFrames(60);
    // Both orbits have turned by 50 degrees after sixty frames; the cosine and sine need it in
    // radians.
    const float a = 50 * std::numbers::pi_v<float> / 180;
    // The orbit is twice as wide as the distance at which the moon was set: 3 gives 6. Y and z
    // both follow the sine, so the path is tilted between those axes.
    EXPECT_THAT(moon->Position(),
                IsNear(Vector3(1 + 6 * std::cos(a), 1 + 6 * std::sin(a), 1 + 6 * std::sin(a)), 1e-2f));
    EXPECT_TRUE(TakeErrors().empty());

    // Set up before it is created, it keeps the distance of that moment.
    const auto object = SceneObject::Create("Orbit");
    // While the object is inactive the component does not wake, so both references are in place
    // when it does.
    object->SetActive(false);
    const auto preset = object->AddComponent<Physical::Revolution>();
    const auto planet = Spawn<Transform>("Planet");
    planet->SetPosition({1.35f, 1, 1});
    preset->RevolutionTarget = centre;
    preset->RevolutionSelf = planet;
    object->SetActive(true);
    // Measured from here the distance would be 4 and the orbit 8 wide. The expected 0.7 is twice
    // the 0.35 from the moment of activation.
    planet->SetPosition({1, 1, 5});
    RunFrames(60);
    EXPECT_THAT(planet->Position(),
                IsNear(Vector3(1 + 0.7f * std::cos(a), 1 + 0.7f * std::sin(a), 1 + 0.7f * std::sin(a)), 1e-2f));
}

TEST_F(CameraComponents, ARealTimeClipPlaysThroughAStoppedClockAndEnds) {
    const auto clip = MakeShared<AnimationClip>();
    clip->SetName("Rise");
    // The height rises from 0 to 10 in two seconds, so it passes 5 after one.
    clip->Tracks = {{"", "LocalPosition.Y", AnimationCurve::Linear(0, 0, 2, 10)}};
    const auto object = SceneObject::Create("Animated");
    // The clip has to be set before the player wakes, since it starts playing on activation.
    object->SetActive(false);
    const auto animation = object->AddComponent<Animation>();
    animation->Clip = clip;
    const auto player = object->AddComponent<RealTimeAnimation>();
    // Playback that followed scaled time would stay at height 0.
    Time::SetTimeScale(0);
    object->SetActive(true);
    EXPECT_TRUE(player->IsPlaying);
    RunSeconds(1);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().Y, 5, 0.2f);
    RunSeconds(1.5f);
    // By now 2.5 seconds have passed, more than the clip's two, so the player has stopped and the
    // object rests at the last key.
    EXPECT_FALSE(player->IsPlaying);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().Y, 10, 1e-3f);
}

}  // namespace

}  // namespace Tavo::Util
