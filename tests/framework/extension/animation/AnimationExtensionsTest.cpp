#include "framework/extension/animation/AnimationCurveExtension.h"
#include "framework/extension/animation/AnimationExtension.h"
#include "framework/extension/animation/AnimatorExtension.h"
#include "framework/extension/colour/GradientExtension.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Extension {

namespace {

using AnimationHelpers = Testing::EngineTest;

/// Takes two seconds to rise by 10.
Shared<AnimationClip> ClipNamed(std::string name) {
    const auto clip = MakeShared<AnimationClip>();
    clip->SetName(std::move(name));
    clip->Tracks = {{"", "LocalPosition.Y", AnimationCurve::Linear(0, 0, 2, 10)}};
    return clip;
}

TEST_F(AnimationHelpers, AnAnimatorIsAskedByNameAndFollowsItsController) {
    using enum AnimatorParameterType;
    const auto animator = Spawn<Animator>();
    EXPECT_FALSE(CheckParameterExist(animator, "Run") || CheckClipExist(animator, "Rise") ||
                 CheckLayerExist(animator, "Arms"));

    const auto controller = MakeShared<AnimatorController>();
    controller->Parameters = {{"Run", Bool, 0, 0, true}, {"Jump", Trigger}, {"Pace", Float, 2}, {"Gear", Int, 0, 3}};
    controller->Layers = {{"Base", 1, {{"Idle", ClipNamed("Rise")}}, {}},
                          {"Arms", 1, {{"Wave", ClipNamed("Lift")}}, {}}};
    animator->SetController(controller);
    EXPECT_TRUE(CheckParameterExist(animator, "Run") && CheckParameterExist(animator, "Run", Bool));
    EXPECT_FALSE(CheckParameterExist(animator, "Run", Trigger) || CheckClipExist(animator, "Wave"));
    EXPECT_TRUE(CheckClipExist(animator, "Lift") && CheckLayerExist(animator, "Base"));
    SetLayerWeight(animator, "Arms", 0.25f);
    EXPECT_EQ(GetLayerWeight(animator, "Arms"), 0.25f);
    EXPECT_EQ(GetCurrentAnimatorStateInfo(animator, "Arms").Name, "Wave");

    animator->SetBool("Run", false);
    animator->SetTrigger("Jump");
    animator->SetFloat("Pace", 9);
    animator->SetInteger("Gear", 9);
    ResetParameters(animator);
    EXPECT_THAT(std::tuple(animator->GetBool("Run"), animator->GetBool("Jump"), animator->GetFloat("Pace"),
                           animator->GetInteger("Gear")),
                testing::FieldsAre(true, false, 2, 3));
}

TEST_F(AnimationHelpers, APlayerIsPosedAndItsEventsAreEdited) {
    const auto animation = Spawn<Animation>();
    EXPECT_THROW(SetSpeed(animation, 2), NullReferenceError);
    animation->Clip = ClipNamed("Rise");
    animation->Clips = {ClipNamed("Lift")};

    SetProgress(animation, 0.25f);
    EXPECT_FLOAT_EQ(animation->GetTransform()->LocalPosition().Y, 2.5f);
    AddEvent(AddEvent(animation, "Rise", "Ding", 0.5f), "Rise", "Ding", 1.5f);
    RemoveEvent(RemoveEvent(animation, "Rise", "Dong"), "Rise", "Ding");
    EXPECT_THAT(animation->Clip->Events, testing::ElementsAre(testing::FieldsAre(1.5f, "Ding")));

    EXPECT_FALSE(GetPlayingClip(animation));
    for (const auto& state : animation->States()) *state = {state->Clip, true, 0.5f};
    EXPECT_EQ(GetPlayingClip(animation), animation->Clip);
    animation->GetState("Lift")->Weight = 0.6f;
    EXPECT_EQ(GetPlayingClip(animation), animation->Clips[0]);
}

TEST(Mirroring, ACurveAndAGradientReadBackwards) {
    const AnimationCurve curve{{0, 0, 0, 5}, {0.3f, 3, 1, -2}, {1, 1, 4, 0}};
    const Gradient gradient{{{Color::Red(), 0.25f}, {Color::Blue(), 1}}, {{0, 0}, {1, 0.5f}}};
    auto mirroredCurve = curve;
    auto mirroredGradient = gradient;
    Reverse(mirroredCurve);
    Reverse(mirroredGradient);
    for (const float time : {0.0f, 0.1f, 0.4f, 0.9f}) {
        EXPECT_NEAR(mirroredCurve.Evaluate(1 - time), curve.Evaluate(time), 1e-4f);
        EXPECT_NEAR(mirroredGradient.Evaluate(1 - time).R, gradient.Evaluate(time).R, 1e-4f);
        EXPECT_NEAR(mirroredGradient.Evaluate(1 - time).A, gradient.Evaluate(time).A, 1e-4f);
    }
    EXPECT_EQ(GetMaxValue(curve), 3);
    EXPECT_EQ(GetMaxValue(AnimationCurve()), -3.4028235e38f);
}

}  // namespace

}  // namespace Tavo::Extension
