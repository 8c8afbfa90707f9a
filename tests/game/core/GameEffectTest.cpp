#include "game/core/effects/GameEffect.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/device/VibrationController.h"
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
    EXPECT_FALSE(glow->ActiveSelf()) << "until it plays, the target is the other way";
    EXPECT_EQ(effect->Duration, 2) << "a sound without a clip lasts for its delay";

    RunFrames(1, 0.25f);
    effect->SelfScale = 0.5f;
    bool isDone = false;
    effect->Play([&] { isDone = true; });
    RunFrames(4, 0.25f);
    EXPECT_FALSE(glow->ActiveSelf());
    RunFrames(1, 0.25f);
    EXPECT_TRUE(glow->ActiveSelf());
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
    ASSERT_EQ(spawned.Count(), 3);
    EXPECT_TRUE(spawned[0]->GetTransform()->IsChildOf(effect->RendererTrans));
    EXPECT_EQ(spawned[0]->GetTransform()->Position(), Vector3(1, 2, 3));
}

TEST_F(GameEffectTest, PulsesKeepTheirDistanceAndObeyTheSwitch) {
    using Marlow::BounceRound::Vibration::VibrationController;
    std::vector<HapticKind> pulses;
    Haptics::Redirect([&](HapticKind kind) { pulses.push_back(kind); });
    Spawn<VibrationController>();
    const auto effect = Build<GameEffect>("Components: { GameEffect: { VibrationList: [{ Type: 6 }] } }");

    for (int play = 0; play < 3; ++play, RunFrames(1, 0.05f)) effect->Play();
    EXPECT_THAT(pulses, testing::ElementsAre(HapticKind::HeavyImpact, HapticKind::HeavyImpact));

    RunSeconds(1);
    VibrationController::Active = false;
    effect->Play();
    EXPECT_EQ(pulses.size(), 2u);
}

}  // namespace
}  // namespace Tavo::Game
