/*
 * Checks tween players that are written as YAML templates, loaded, copied into the scene and then
 * driven by frames or by direct sampling. A test passes an animation to Author, which writes the
 * template and keeps the copy's transform in Self, and then compares component values with
 * hand-worked ones. RunQuarters moves time on by a quarter second per step, while Sample sets a
 * player to a fraction of its duration.
 */
#include "framework/tween/core/players/VeloraPlayer.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "framework/tween/core/manager/VeloraCallback.h"
#include "framework/tween/core/players/ScriptExtension.h"
#include "framework/tween/core/players/TweenTrigger.h"
#include "tests/framework/tween/TweenTest.h"

namespace Tavo::Testing {
namespace {

using Velora::VeloraPlayer;

class VeloraPlayerTest : public TweenTest {
protected:
    /// A copy of a template with this animation, an image, a trigger that plays backward, and a child "Wheel".
    Ref<VeloraPlayer> Author(const std::string& animation) {
        // The text lands inside the braces of a flow mapping, so it must be bare pairs parted by
        // commas. It sits on the second line of the asset, which the fault test expects as
        // "yaml:2". The asset name is fixed, so a second call replaces the template but leaves
        // earlier copies in the scene.
        WriteAsset("Authored.template.yaml", "Components:\n"
                                             "  VeloraPlayer: { Animation: { " +
                                                 animation +
                                                 " } }\n"
                                                 "  RectTransform: { AnchoredPosition: [40, 0] }\n"
                                                 "  Image:\n"
                                                 "  TweenTrigger: { Target: ., Action: PlayBackward }\n"
                                                 "Children: [{ Name: Wheel }]\n");
        const auto player = Instantiate(Resources::Load<VeloraPlayer>("Authored"));
        Self = player->GetComponent<RectTransform>();
        return player;
    }

    // Set by Author and moved to the newest copy by a further call, so read a start value after
    // the call it belongs to.
    Ref<RectTransform> Self;
};

TEST_F(VeloraPlayerTest, PlaysOnEveryActivationAndLeavesItsTemplateAlone) {
    const auto player =
        Author("Duration: 0.5, AutoPlay: Enable, TweenerList: [{ Class: TweenScale, From: 0, To: 2, Ease: InQuad }]");
    for (int activation = 0; activation < 2; ++activation) {
        // Holds before a frame has run: activation itself applies From. In the second pass it also
        // shows that the tween starts over instead of resuming at the half it had reached.
        EXPECT_EQ(Self->LocalScale(), Vector3::Zero());
        RunQuarters();
        // A quarter second is half of the 0.5 duration, and InQuad gives 0.5 * 0.5 = 0.25 of the
        // way from 0 to 2, which is 0.5.
        EXPECT_EQ(Self->LocalScale(), Vector3::One() / 2);
        player->GetSceneObject()->SetActive(false);
        RunQuarters();
        EXPECT_EQ(Self->LocalScale(), Vector3::One() / 2);
        player->GetSceneObject()->SetActive(true);
    }
    EXPECT_EQ(Resources::Load<Transform>("Authored")->LocalScale(), Vector3::One());

    // The loop has just activated the player again, so it is destroyed in mid-tween. The two
    // quarters then cover the full duration, in which an update of the dead target would show.
    Destroy(player->GetSceneObject());
    RunQuarters(2);
}

TEST_F(VeloraPlayerTest, WindowsGiveTheDurationAndAnInstanceStretchesThem) {
    const auto player =
        Author("TweenerList: ["
               "{ Class: TweenAnchoredPosition, From: Current, To: [80, 9], Axis: [X], Duration: 1, HoldEnd: true },"
               "{ Class: TweenImageAlpha, Curve: [[0, 1], [1, 0]], Delay: 1, Duration: 1 },"
               "{ Class: TweenEulerAngles, Target: ./Wheel, Space: Local, AngleMode: Beyond360, To: [0, 0, 360] }]");
    WriteAsset("Slow.template.yaml",
               "Template: Authored\nComponents: { VeloraPlayer: { Animation: { Duration: 4 } } }");
    const auto slow = Instantiate(Resources::Load<VeloraPlayer>("Slow"));
    // No Duration was authored, so it comes from the latest window end: Delay 1 plus Duration 1.
    EXPECT_EQ(player->Animation->Duration, 2);

    for (const auto& copy : {player, slow}) {
        const auto rect = copy->GetComponent<RectTransform>();
        // A quarter of 2 seconds is 0.5, halfway through the first window: X goes from 40 to 60,
        // and Axis keeps Y at 0 despite the 9. The alpha window has not begun. The wheel has no
        // window, so it spans the whole and turns 360 / 4 = 90. The slow copy gives the same
        // values because its windows stretch with its 4 seconds.
        Sample(copy, 0.25f);
        EXPECT_EQ(rect->AnchoredPosition(), Vector2(60, 0));
        EXPECT_EQ(copy->GetComponent<Image>()->Color().A, 1);
        EXPECT_THAT(rect->Find("Wheel")->LocalEulerAngles(), IsNear(Vector3(0, 0, 90)));
        // At 1.5 of 2 seconds HoldEnd keeps X at 80, and alpha is halfway down its curve.
        Sample(copy, 0.75f);
        EXPECT_EQ(rect->AnchoredPosition(), Vector2(80, 0));
        EXPECT_EQ(copy->GetComponent<Image>()->Color().A, 0.5f);
    }
}

TEST_F(VeloraPlayerTest, TriggersListenersAndAutoKillWorkFromATemplate) {
    const auto player = Author("Identifier: Fade, AutoKill: true, TweenerList: [TweenImageFillAmount],"
                               "OnPlay: [{ Target: '.:Image', Method: RaycastTarget, Argument: false }]");
    const auto trigger = player->GetComponent<Velora::TweenTrigger>();
    EXPECT_EQ(Velora::ScriptExtension::GetTweenData(trigger, "Fade"), trigger->Animation());
    EXPECT_FALSE(Velora::ScriptExtension::GetTweenAnimationInChildren(trigger, "fade"));

    trigger->OnTrigger();
    RunQuarters();
    // Played backward, the fill has come down from 1 by a quarter after a quarter second. The
    // three further quarters finish it, and AutoKill then leaves the reference empty.
    EXPECT_EQ(player->GetComponent<Image>()->FillAmount(), 0.75f);
    EXPECT_FALSE(player->GetComponent<Image>()->RaycastTarget);
    RunQuarters(3);
    EXPECT_FALSE(player);
}

TEST_F(VeloraPlayerTest, AShakeKeepsTheDefaultsThatItsAuthorLeftOut) {
    const auto player = Author("TweenerList: [{ Class: TweenShake, Space: Local, ShakeData: { Count: 1 } }]");
    const Vector3 start = Self->LocalPosition();
    Sample(player, 0.25f);
    // Giving Count alone must not blank the rest of ShakeData; with a zeroed strength there would
    // be no offset to measure.
    EXPECT_THAT(Self->LocalPosition() - start, IsNear(Vector3::One() * 0.75f));
}

TEST_F(VeloraPlayerTest, APlayerStoppedAndSampledInEveryFrameIsLetGoOfEachTimeWhereThatActs) {
    const auto shake = Author("TweenerList: [{ Class: TweenShake, Space: Local, ShakeData: { Count: 1 } }]");
    const Vector3 start = Self->LocalPosition();
    // Two passes are needed: the second shows that a player already let go of once is taken up and
    // released again.
    for (int frame = 0; frame < 2; ++frame) {
        Velora::Sample(Velora::Stop(shake), 0.25f);
        EXPECT_NE(Self->LocalPosition(), start);
        RunQuarters();
        EXPECT_EQ(Self->LocalPosition(), start) << "The manager undoes the shake when it lets go.";
    }

    const auto scale = Author("TweenerList: [TweenScale]");
    int removals = 0;
    // The event is shared by all animations, hence the filter. The handler captures locals by
    // reference, so it must be cleared before this test returns.
    Velora::VeloraCallback::OnRemoveAnimation += [&](Ref<Velora::TweenAnimation> animation) {
        if (animation.Get() == scale->Animation.Get()) ++removals;
    };
    for (int frame = 1; frame <= 2; ++frame) {
        Velora::Sample(Velora::Stop(scale), 0.25f);
        RunQuarters();
        EXPECT_EQ(removals, frame);
    }
    Velora::VeloraCallback::OnRemoveAnimation.Clear();
}

TEST_F(VeloraPlayerTest, EachFaultOfAnAuthorIsReportedWithItsPlace) {
    Author("TweenerList: [{ Class: TweenScale, Ease: Wobbly, Too: 2 }, { To: 1 }, TweenSlider]");
    using testing::HasSubstr;
    // The four errors come in the order of the list: two from the first entry, one for the entry
    // without a Class, and one for a slider tween on an object that has no Slider.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("yaml:2: There is no ease named \"Wobbly\""), HasSubstr("Too"),
                                     HasSubstr("no Class"), HasSubstr("has no Slider")));
}

}  // namespace
}  // namespace Tavo::Testing
