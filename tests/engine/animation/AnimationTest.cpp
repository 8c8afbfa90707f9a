/*
 * Plays small clips, a controller and virtual cameras in frames of fixed length, and checks the
 * poses at moments where the result can be worked out by hand. The fixture writes the assets as
 * YAML, and each test loads what it needs by name.
 */
#include "engine/animation/clips/Animation.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/cameras/CameraBrain.h"
#include "engine/assets/Resources.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Script.h"
#include "tests/support/EngineTest.h"

using namespace Tavo;

namespace {

struct Footsteps : Script {
    int Count = 0;
    void Step() { ++Count; }
    static void Describe(TypeBuilder<Footsteps>& type) { type.Base<Script>().Method("Step", &Footsteps::Step); }
};

struct Animating : Testing::EngineTest {
    Animating() {
        // The keys rise from 0 to 360 degrees in one second with a slope of 360 at both ends, so
        // the turn is even: 36 degrees every tenth.
        WriteAsset("Spin.yaml", R"(
IsLooping: true
Tracks: [{Property: LocalEulerAngles.X, Curve: {Keys: [[0, 0, 360, 360], [1, 360, 360, 360]]}}]
Events: [[0.5, Step]]
)");
        // Idle holds a height of 0 and Jump one of 4, so the height shows how far a fade has come.
        WriteAsset("Walker.yaml", R"(
Parameters: [[Jump, Trigger]]
Layers:
  - States:
      - {Name: Idle, Clip: {Tracks: [{Property: LocalPosition.Y, Curve: {Keys: [[0, 0], [1, 0]]}}]}}
      - {Name: Jump, Clip: {Tracks: [{Property: LocalPosition.Y, Curve: {Keys: [[0, 4], [2, 4]]}}]}}
    Transitions:
      - {To: Jump, Conditions: [[Jump]], Duration: 1}
      - {From: Jump, To: Idle, ExitTime: 1}
  - Name: Grow
    Weight: 0
    States: [{Name: Big, Clip: {Tracks: [{Property: LocalScale.X, Curve: {Keys: [[0, 3]]}}]}}]
)");
    }
    void Quarters(int count) { RunFrames(count, 0.25f); }
};

}  // namespace

TEST_F(Animating, AnAnimatorCrossFadesOnATriggerAndReturnsAtTheExitTime) {
    const auto animator = Spawn<Animator>();
    animator->SetController(Resources::Load<AnimatorController>("Walker"));
    animator->SetTrigger("Jump");
    Quarters(1);
    // A quarter of the fade of one second has passed: 0.25 * 4 = 1. Taking the transition has also
    // used up the trigger.
    EXPECT_FLOAT_EQ(animator->GetTransform()->Position().Y, 1);
    EXPECT_FALSE(animator->GetBool("Jump"));
    Quarters(7);
    // Eight quarters are 2 seconds, the length of the Jump clip. The exit time of 1 is reached,
    // and the next frame is in Idle.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1);
    Quarters(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_THROW(animator->SetBool("Fly", true), ArgumentError);
}

TEST_F(Animating, ALayerOfHalfWeightStaysHalfWayFromTheRestPose) {
    const auto animator = Spawn<Animator>();
    animator->SetController(Resources::Load<AnimatorController>("Walker"));
    animator->SetLayerWeight(animator->GetLayerIndex("Grow"), 0.5f);
    Quarters(10);
    // Half way from the rest scale of 1 to 3 is 2. Ten frames show that the blend starts from the
    // rest pose each time; starting from the last result, it would creep towards 3.
    EXPECT_EQ(animator->GetTransform()->LocalScale(), Vector3(2, 1, 1));
}

TEST_F(Animating, AClipLoopsThroughAFullTurnAndSendsItsEventOnceARound) {
    const auto player = Spawn<Animation>();
    const auto footsteps = player->GetSceneObject()->AddComponent<Footsteps>();
    player->Clip = Resources::Load<AnimationClip>("Spin");
    player->Play();
    // 23 tenths are 2.3 rounds. The event at half a round falls at 0.5 and 1.5 seconds, and the
    // third would come at 2.5. Comparing rotations avoids trouble where the angle wraps past 360.
    for (int tenth = 1; tenth <= 23; ++tenth) {
        RunFrames(1, 0.1f);
        EXPECT_LT(Quaternion::Angle(player->GetTransform()->Rotation(), Quaternion::Euler(36.0f * tenth, 0, 0)), 0.2f)
            << tenth;
    }
    EXPECT_EQ(footsteps->Count, 2);
}

TEST_F(Animating, TheBrainCutsToTheFirstViewAndNeverJumpsWhenABlendIsInterrupted) {
    const auto camera = Spawn<Camera>();
    camera->GetSceneObject()->AddComponent<CameraBrain>()->DefaultBlend.Duration = 1;
    const auto x = [&] { return camera->GetTransform()->Position().X; };
    const auto first = Spawn<VirtualCamera>();
    first->Follow = Spawn<Transform>();
    first->FollowOffset = {4, 0, 0};
    Quarters(1);
    EXPECT_EQ(x(), 4);

    const auto second = Spawn<VirtualCamera>();
    second->FieldOfView = 20;
    // Half of the blend puts the camera between 4 and 0, and its field of view between 60 and 20.
    Quarters(2);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_FLOAT_EQ(camera->FieldOfView, 40);

    // The way back must start from the blended view at 2. Cutting to either camera would show as 0
    // or 4.
    second->SetEnabled(false);
    RunFrames();
    EXPECT_NEAR(x(), 2, 0.01f);
    Quarters(4);
    EXPECT_EQ(x(), 4);
}
