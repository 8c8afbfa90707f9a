/*
 * Tests tweeners that act on whole objects, on time and on other animations: switches that flip
 * once during a tween, time scales that alter the speed of the very animation setting them, and
 * players that scrub one another. Most players are authored from text, and some tweens are started
 * from code for comparison.
 */
#include "framework/tween/catalogue/objects/ObjectTweeners.h"

#include "engine/render/lighting/Light.h"
#include "engine/scene/frame/Time.h"
#include "tests/framework/tween/AuthoredTweenTest.h"

namespace Tavo::Testing {
namespace {

using ObjectTweenersTest = AuthoredTweenTest;

TEST_F(ObjectTweenersTest, SwitchesFlipPastHalfWay) {
    const auto player =
        Author("Light:", "{ Class: TweenBehaviourEnabled, Target: '.:Light' }, { Class: TweenRemark, Remark: Dawn }");
    const auto light = player->GetComponent<Light>();
    const auto object = SceneObject::Create("Object");
    // With no target named, this tweener switches off the object that carries its own player.
    const auto sleeper = Author("Light:", "{ Class: TweenSceneObjectActive, From: true, To: false }")->GetSceneObject();
    Velora::SceneObjectExtension::TweenActive(object, false, true, 1);
    // A quarter is short of the flip, so each switch must still show its starting state.
    RunQuarters();
    EXPECT_FALSE(light->Enabled());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(sleeper->ActiveSelf());
    RunQuarters(4);
    EXPECT_TRUE(light->Enabled());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(sleeper->ActiveSelf());

    Velora::Enabled(light, false, 1);
    RunQuarters(4);
    EXPECT_FALSE(light->Enabled());
}

TEST_F(ObjectTweenersTest, TimeScalesFeedBackIntoTheirAnimation) {
    const auto player = Author("Light:", "{ Class: TweenSelfTimeScale, From: 1, To: 3 }");
    RunQuarters(2);
    // The first frame adds 0.25 and sets the scale to 1.5, so the second adds 0.375.
    EXPECT_EQ(player->Animation->PlayTimer, 0.25f + 0.25f * 1.5f);

    Author("Light:", "{ Class: TweenTimeScale, From: 1, To: 0 }");
    RunQuarters(2);
    // The first frame brings the scale to 0.75, so the second advances the timer by only 0.1875,
    // to 0.4375.
    EXPECT_EQ(Time::TimeScale(), 1 - 0.25f - 0.25f * 0.75f);
    // A tween given only a target takes the current scale as its start when it is created.
    EXPECT_EQ(Velora::TimeScale(1, 1)->From.Value, Time::TimeScale());
}

TEST_F(ObjectTweenersTest, ASubAnimationScrubsAnotherPlayerAndNeverItself) {
    const auto author = [&] { return Author("Light:", "{ Class: TweenPositionX, To: 8 }, TweenSubAnimation"); };
    const auto aim = [](auto player, auto target) {
        // This relies on the sub-animation being the last tweener that author lists.
        player->Animation->LastTweener().template As<Velora::TweenSubAnimation>()->Target = target;
    };
    const auto alone = author();
    const auto outer = author();
    const auto inner = author();
    aim(outer, inner);
    // The two now point at each other, which must not loop for ever. With inner stopped, only
    // outer's scrubbing can bring it to 4.
    aim(inner, outer);
    inner->Animation->Stop();
    StopHalfway();
    for (const auto& player : {alone, outer, inner}) EXPECT_EQ(player->GetTransform()->Position().X, 4);
    EXPECT_FALSE(alone->Animation->IsSubAnimation);
    EXPECT_TRUE(inner->Animation->IsSubAnimation);
}

}  // namespace
}  // namespace Tavo::Testing
