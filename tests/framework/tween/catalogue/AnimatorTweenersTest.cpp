/*
 * Tests the tweeners that set animator parameters and layer weights and that scrub states and
 * clips. Each test builds one object from an authored template and drives another from code, with
 * ends chosen so that both reach the same value half way. A second round then starts from code on
 * the same objects, which shows where a tween begins when no start is given.
 */
#include "framework/tween/catalogue/animation/AnimatorTweeners.h"

#include "tests/framework/tween/AuthoredTweenTest.h"

namespace Tavo::Testing {
namespace {

class AnimatorTweenersTest : public AuthoredTweenTest {
protected:
    AnimatorTweenersTest() {
        // The curve climbs from 0 to 8 in four seconds with a slope of 2 at both ends, so the
        // height is twice the time. The expected heights below rest on this.
        WriteAsset("Rise.yaml",
                   "Tracks: [{ Property: LocalPosition.Y, Curve: { Keys: [[0, 0, 2, 2], [4, 8, 2, 2]] } }]");
        WriteAsset("Lift.yaml", R"(
Parameters: [{ Name: Load }, { Name: Floor, Type: Int }, { Name: Open, Type: Bool }, { Name: Ring, Type: Trigger }]
Layers:
  - States: [{ Name: Idle }, { Name: Rise, Clip: Rise }]
  - { Name: Extra, Weight: 0, States: [{ Name: Idle }] }
)");
    }

    Ref<Animator> AuthorAnimator(std::string_view tweeners) {
        return Author("Animator: { Controller: Lift }", tweeners)->GetComponent<Animator>();
    }
};

TEST_F(AnimatorTweenersTest, ParametersAndLayersGoByName) {
    const auto authored = AuthorAnimator(
        "{ Class: TweenAnimatorParameterFloat, Parameter: Load, To: 3 }, { Class: TweenAnimatorParameterInteger, "
        "Parameter: Floor, To: 8 },"
        "{ Class: TweenAnimatorParameterBool, Parameter: Open, From: true }, { Class: TweenAnimatorLayerWeight, Layer: "
        "1 },"
        "{ Class: TweenAnimatorParameterTrigger, Parameter: Ring, From: true }, TweenAnimatorParameterFloat");
    const auto coded = AuthorAnimator("");
    // The coded tween has no start and takes the current value: from 1 to 2 is 1.5 half way, the
    // same as the authored 0 to 3.
    coded->SetFloat("Load", 1);
    Velora::AnimatorParameter(coded, "Load", 2.0f, 1);
    Velora::AnimatorExtension::TweenParameter(coded, "Floor", 8, 1);
    Velora::AnimatorParameter(coded, "Open", true, true, 1);
    Velora::AnimatorTrigger(coded, "Ring", true, true, 1);
    Velora::LayerWeight(coded, 1, 1, 1);
    StopHalfway();
    for (const auto& animator : {authored, coded}) {
        EXPECT_EQ(animator->GetFloat("Load"), 1.5f);
        EXPECT_EQ(animator->GetInteger("Floor"), 4);
        EXPECT_TRUE(animator->GetBool("Open"));
        EXPECT_TRUE(animator->GetBool("Ring"));
        EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
    }

    // The pooled tweener fires again, and only once.
    coded->ResetTrigger("Ring");
    Velora::AnimatorExtension::TweenTrigger(coded, "Ring", true, 1);
    // Three quarters fire the trigger. It is then reset before the last quarter of the second,
    // where a tweener that fired on every frame would set it again.
    RunQuarters(3);
    EXPECT_TRUE(coded->GetBool("Ring"));
    coded->ResetTrigger("Ring");
    RunQuarters();
    EXPECT_FALSE(coded->GetBool("Ring"));
}

TEST_F(AnimatorTweenersTest, StatesAreScrubbedEvenFromAnotherState) {
    // Half of the clip is two seconds, and so is the middle of 1 and 3, which gives a height of 4.
    // The controller starts in Idle, so the tweeners have to select Rise themselves.
    const auto byShare = AuthorAnimator("{ Class: TweenAnimatorNormalizedTime, State: Rise }");
    const auto bySeconds = AuthorAnimator("{ Class: TweenAnimatorTime, State: Rise, From: 1, To: 3 }");
    StopHalfway();
    for (const auto& animator : {byShare, bySeconds}) {
        EXPECT_FLOAT_EQ(animator->GetTransform()->Position().Y, 4);
        // At speed 0 the animator does not move on by itself, and the pose stays where the tween
        // left it.
        EXPECT_EQ(animator->Speed, 0);
    }

    // Both go on from the current time: half way from 0.5 to 1 is 0.75 of four seconds, and half
    // way from 2 to 4 is 3 seconds. Either gives 6.
    Velora::NormalizedTime(byShare, 0, "Rise", 1, 1);
    Velora::Time(bySeconds, "Rise", 4, 1);
    StopHalfway();
    for (const auto& animator : {byShare, bySeconds}) EXPECT_FLOAT_EQ(animator->GetTransform()->Position().Y, 6);
}

TEST_F(AnimatorTweenersTest, ClipsPoseTheObjectWithoutPlaying) {
    const auto author = [&](std::string_view tweener) {
        return Author("Animation: { Clip: Rise, PlayAutomatically: false }", tweener)->GetComponent<Animation>();
    };
    const auto byShare =
        author("{ Class: TweenAnimationNormalizedTime, Clip: Rise }, { Class: TweenAnimationTime, Clip: None }");
    const auto bySeconds = author("{ Class: TweenAnimationTime, Clip: Rise, To: 4 }");
    StopHalfway();
    for (const auto& clips : {byShare, bySeconds}) EXPECT_FLOAT_EQ(clips->GetTransform()->Position().Y, 4);

    // Unlike the animator's, these tweens start at 0 and not at the last pose: 0.25 of four
    // seconds and half of two seconds are both one second, a height of 2.
    Velora::AnimationExtension::TweenNormalizedTime(byShare, "Rise", 0.5f, 1);
    Velora::Time(bySeconds, "Rise", 2, 1);
    StopHalfway();
    for (const auto& clips : {byShare, bySeconds}) EXPECT_FLOAT_EQ(clips->GetTransform()->Position().Y, 2);
}

}  // namespace
}  // namespace Tavo::Testing
