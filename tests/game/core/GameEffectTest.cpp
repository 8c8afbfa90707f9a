/*
 * Plays effects built from small YAML templates and checks what each kind of step does to the
 * scene, when it does it, and when the whole effect ends. Most tests build an effect, call Play,
 * run frames of a known length and then look at the targets. Delays and durations are chosen so
 * that a wrong clock, target or default state gives a visibly different result.
 */
#include "game/core/effects/GameEffect.h"

#include "engine/animation/animator/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/device/VibrationController.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/kit/items/ItemBase.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {
namespace {

using GameEffectTest = Testing::SmallSceneTest;

TEST_F(GameEffectTest, StepsWaitInTheEntitysOwnTimeAndTheEndInGameTime) {
    const auto effect = Build<GameEffect>(R"(
Components:
  GameEffect:
    ActiveList: [{ Target: "./Glow:SceneObject", Delay: 0.5 }]
    AudioList: [{ Delay: 2 }]
Children: [{ Name: Glow }]
)");
    const auto glow = effect->GetChildTrans("Glow")->GetSceneObject();
    // Building the effect already turns the target off, so that the step has something to switch
    // on.
    EXPECT_FALSE(glow->ActiveSelf()) << "until it plays, the target is the other way";
    EXPECT_EQ(effect->Duration, 2) << "a sound without a clip lasts for its delay";

    RunFrames(1, 0.25f);
    // At half speed the 0.5 s delay takes 1 s of game time. Were the end scaled too, it would come
    // after 4 s instead of 2.
    effect->SelfScale = 0.5f;
    bool isDone = false;
    effect->Play([&] { isDone = true; });
    // Four frames give 4 * 0.25 * 0.5 = 0.5 s of the effect's own time, yet the step shows only
    // with the fifth.
    RunFrames(4, 0.25f);
    EXPECT_FALSE(glow->ActiveSelf());
    RunFrames(1, 0.25f);
    EXPECT_TRUE(glow->ActiveSelf());
    // Seven frames since Play make 1.75 s of game time; the eighth reaches the duration of 2.
    RunFrames(2, 0.25f);
    EXPECT_FALSE(isDone);
    RunFrames(1, 0.25f);
    EXPECT_TRUE(isDone);
}

TEST_F(GameEffectTest, SpawnsParticlesAtItsTargetsVisualPart) {
    for (const char* name : {"Dust", "Spark"}) Define(name, "Components: { ParticleSystem: {} }");
    const auto effect = Build<GameEffect>(R"(
Components:
  GameEffect:
    FxList: [{ FxList: [Dust, Spark] }, { Rand: true, FxList: [Dust, Spark] }, { Target: Other, FxList: [Dust] }]
Children: [{ Name: Renderer, Position: [1, 2, 3] }]
)");
    effect->Play();
    const auto spawned = Scene::FindAllOfType<ParticleSystem>();
    // Both names of the first list spawn, Rand picks one of the second, and the third adds nothing
    // because Play is given no other entity.
    ASSERT_EQ(spawned.Count(), 3);
    EXPECT_TRUE(spawned[0]->GetTransform()->IsChildOf(effect->RendererTrans));
    EXPECT_EQ(spawned[0]->GetTransform()->Position(), Vector3(1, 2, 3));
}

TEST_F(GameEffectTest, SceneParticlesStayBehindUnderTheLevel) {
    Define("Dust", "Components: { ParticleSystem: {} }");
    const auto effect =
        Build<GameEffect>("Components: { GameEffect: { FxList: [{ Target: Scene, FxList: [Dust] }] } }");
    effect->SetPosition({4, 5, 6});
    effect->Play();
    EXPECT_THAT(Scene::FindAllOfType<ParticleSystem>(), testing::IsEmpty()) << "there is no level yet";

    LevelManager::Ins()->Level = Spawn<Level>();
    // The same effect plays again, so the new level alone makes the difference. The particles hang
    // under the level but still start where the effect stands.
    effect->Play();
    const auto dust = EntityBase::CurrentLevel()->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(dust);
    EXPECT_EQ(dust->GetTransform()->Position(), Vector3(4, 5, 6));
}

TEST_F(GameEffectTest, AnAnimationPlaysThroughTheEntityAboveItsAnimator) {
    const auto effect = Build<GameEffect>(R"(
Components: { GameEffect: { AnimatorList: [{ Animator: ./Door, Clip: Open, Default: Shut, Delay: 0.25 }] } }
Children:
  - Name: Door
    Components:
      Animator:
        Controller:
          Layers:
            - States:
                - { Name: Ajar, Clip: &second { Tracks: [{ Property: LocalPosition.Y, Curve: [[0, 0], [1, 0]] }] } }
                - { Name: Shut, Clip: *second }
                - { Name: Open, Clip: { Tracks: [{ Property: LocalPosition.Y, Curve: [[0, 0], [2, 1]] }] } }
)");
    const auto state = [&] { return effect->Animator->GetCurrentAnimatorStateInfo(0); };
    // The delay of 0.25 and the 2 s that the Open clip's last key sets.
    EXPECT_EQ(effect->Duration, 2.25f);
    effect->Play();
    // Ajar comes first in the layer, so being in Shut shows that Play itself enters the default
    // state before the delay has passed.
    EXPECT_TRUE(state().IsName("Shut"));
    RunSeconds(0.5f);
    EXPECT_TRUE(state().IsName("Open"));
}

TEST_F(GameEffectTest, ReachesTweensAndOtherEffectsAndEachCopyHasStepsOfItsOwn) {
    const auto original = Define<GameEffect>("Chain", R"(
Components:
  GameEffect:
    TweenPlayerList: [{ Tween: ./Box, Delay: 0.125 }]
    SubEffectList: [{ Effect: ./Sub }]
    CallbackList: [{ Event: [{ Target: "./Called:GameEffect", Method: Play }] }]
Children:
  - Name: Box
    Components:
      VeloraPlayer:
        Animation: { Duration: 0.5, Delay: 0.25, AutoPlay: None, TweenerList: [{ Class: TweenScale, From: 1, To: 3 }] }
  - { Name: Sub, Components: { GameEffect: { ActiveList: [{ Target: "./Glow:SceneObject" }] } }, Children: [{ Name: Glow }] }
  - { Name: Called, Components: { GameEffect: { ActiveList: [{ Target: "./Glow:SceneObject" }] } }, Children: [{ Name: Glow }] }
)");
    // Two copies of one template: if a step still pointed into the template or the other copy,
    // playing one would change the idle one or leave its own children alone.
    const auto played = Instantiate(original);
    const auto idle = Instantiate(original);
    // The step's delay of 0.125, the tween's own delay of 0.25 and its 0.5 s of motion add up. The
    // sub-effect and the callback add no time.
    EXPECT_EQ(played->Duration, 0.875f);
    played->Play();
    RunSeconds(1.2f);
    for (const Ref<GameEffect>& effect : {played, idle}) {
        EXPECT_EQ(effect->GetChildTrans("Box")->LocalScale().X, effect == played ? 3 : 1);
        for (const char* path : {"Sub/Glow", "Called/Glow"})
            EXPECT_EQ(effect->GetChildTrans(path)->GetSceneObject()->ActiveSelf(), effect == played) << path;
    }
}

TEST_F(GameEffectTest, AnItemStepSwitchesItsItem) {
    GameEffectItem step;
    step.Target = Build<ItemBase>("Components: { BoxCollider: { IsTrigger: true }, ItemChangeGamePhase: {} }");
    // Both modes run on the same item, so the second pass has to undo the first. The step is
    // played on its own, without a GameEffect around it.
    for (const auto operate : {GameEffectItemOperateMode::Enable, GameEffectItemOperateMode::Disable}) {
        step.Operate = operate;
        step.Play(step.Target);
        EXPECT_EQ(step.Target->Active, operate == GameEffectItemOperateMode::Enable);
    }
}

TEST_F(GameEffectTest, PulsesKeepTheirDistanceAndObeyTheSwitch) {
    using Marlow::BounceRound::Vibration::VibrationController;
    std::vector<HapticKind> pulses;
    Haptics::Redirect([&](HapticKind kind) { pulses.push_back(kind); });
    Spawn<VibrationController>();
    const auto effect = Build<GameEffect>("Components: { GameEffect: { VibrationList: [{ Type: 6 }] } }");

    // The plays come at 0, 0.05 and 0.1 s. Two pulses mean that the middle one is too close to the
    // first, while the third is far enough from it.
    for (int play = 0; play < 3; ++play, RunFrames(1, 0.05f)) effect->Play();
    EXPECT_THAT(pulses, testing::ElementsAre(HapticKind::HeavyImpact, HapticKind::HeavyImpact));

    // The wait takes the last pulse out of reach, so that only the switch can silence the next
    // play.
    RunSeconds(1);
    VibrationController::Active = false;
    effect->Play();
    EXPECT_EQ(pulses.size(), 2u);
}

}  // namespace
}  // namespace Tavo::Game
