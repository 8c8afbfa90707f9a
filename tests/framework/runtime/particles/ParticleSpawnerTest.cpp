#include "framework/runtime/particles/ParticleSpawner.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/frame/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/runtime/RuntimeTypes.h"
#include "framework/runtime/particles/ParticleSpawnerData.h"
#include "framework/runtime/particles/RealTimeParticle.h"
#include "framework/runtime/particles/RewindParticle.h"
#include "framework/runtime/pool/EntityPool.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Particle {

namespace {

/// The effect is one burst of particles that live for a second, on a child of scale 2.
class PooledEffects : public Testing::EngineTest {
protected:
    PooledEffects() {
        RegisterRuntimeTypes();
        Burst->Main.Loop = false;
        Burst->Main.StartLifetime = 1;
        Burst->Emission.Bursts = {{0, 5}};
        Burst->GetTransform()->SetLocalScale(Vector3::One() * 2);
    }

    Ref<ParticleSpawner> Show() { return ParticleSpawner::Spawn(Effect, nullptr, {1, 2, 3}); }
    static Ref<ParticleSystem> SystemOf(Ref<SceneNode> node) {
        return node->GetComponentInChildren<ParticleSystem>(true);
    }
    static bool IsShown(Ref<SceneNode> node) { return node->GetSceneObject()->ActiveInHierarchy(); }

    Ref<SceneObject> Effect = SceneObject::CreateOutsideScene("Effect");
    Ref<ParticleSystem> Burst = Spawn<ParticleSystem>("Burst", Effect->GetTransform());
};

TEST_F(PooledEffects, PlayWhereTheyArePutAndGoBackJustAfterTheirDuration) {
    const auto carrier = Show();
    const auto system = SystemOf(carrier);
    RunFrames(8, 0.125f);
    EXPECT_THAT(system->GetTransform()->Position(), IsNear(Vector3(1, 2, 3)));
    EXPECT_TRUE(IsShown(system));
    RunFrames(1, 0.125f);
    EXPECT_FALSE(IsShown(system) || IsShown(carrier) || carrier->Data);

    EXPECT_EQ(Show(), carrier);
    RunFrames(2);
    EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(PooledEffects, ALoopEndsOnlyByADurationOrAStop) {
    Burst->Main.Loop = true;
    const auto endless = Show();
    const auto timed = ParticleSpawner::Spawn(Effect, nullptr, {}, 2.0f);
    RunSeconds(3);
    EXPECT_TRUE(IsShown(endless));
    EXPECT_FALSE(IsShown(timed));
    endless->Stop();
    EXPECT_FALSE(IsShown(endless));
}

TEST_F(PooledEffects, UnderARectangleThePositionIsAnchored) {
    const auto panel = Spawn<RectTransform>();
    panel->SetPosition({50, 50, 0});
    EXPECT_THAT(ParticleSpawner::Spawn(Effect, panel, {1, 2, 3})->GetTransform()->Position(),
                IsNear(Vector3(51, 52, 0)));
}

TEST_F(PooledEffects, ScalesAndFadesReplaceEachOtherAndDoNotOutliveTheirUse) {
    const auto carrier = Show();
    const auto system = SystemOf(carrier);
    carrier->SetScale(2);
    carrier->SetScale({1, 3, 1});
    EXPECT_EQ(system->GetTransform()->LocalScale(), Vector3(2, 6, 2));

    carrier->FadeIn(0.3f);
    carrier->FadeOut(0.1f);
    RunSeconds(0.5f);
    EXPECT_FALSE(system->Emission.Enabled);

    carrier->FadeIn(0.1f);
    carrier->DeSpawn(false);
    RunSeconds(0.2f);
    EXPECT_EQ(SystemOf(Show()), system);
    EXPECT_TRUE(system->Emission.Enabled);
    EXPECT_EQ(system->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(PooledEffects, ACarrierForgetsItsEffectWhenThePoolIsEmptied) {
    const auto carrier = Show();
    const auto old = SystemOf(carrier);
    RunSeconds(1);
    ParticleSpawner::EntityPool()->DeSpawnAll();

    Burst->Main.Loop = true;
    ASSERT_EQ(ParticleSpawner::Spawn(CopyOutsideScene(Effect)->GetSceneObject(), nullptr, {}), carrier);
    RunSeconds(2);
    EXPECT_TRUE(IsShown(carrier));
    EXPECT_FALSE(IsShown(old));
}

TEST_F(PooledEffects, ARealTimeEffectMovesOnFromWhenItIsShownWhileTheGameStands) {
    Effect->AddComponent<RealTimeParticle>();
    Time::SetTimeScale(0);
    RunSeconds(3);
    const auto carrier = Show();
    RunFrames(5, 0.1f);
    ASSERT_EQ(SystemOf(carrier)->ParticleCount(), 5);
    EXPECT_NEAR(SystemOf(carrier)->Particles().front().Age, 0.5f, 0.03f);
    EXPECT_EQ(carrier->PlayTimer, 0);
}

TEST_F(PooledEffects, ARewoundEffectGrowsYoungerUntilItIsGone) {
    Spawn<RewindParticle>("Without any system");
    Effect->AddComponent<RewindParticle>();
    const auto system = SystemOf(Instantiate(Effect));
    for (const float age : {0.8f, 0.6f, 0.4f}) {
        RunFrames(1, 0.2f);
        ASSERT_EQ(system->ParticleCount(), 5);
        EXPECT_NEAR(system->Particles().front().Age, age, 0.03f);
    }
    RunFrames(3, 0.2f);
    EXPECT_EQ(system->ParticleCount(), 0);
}

}  // namespace

}  // namespace Tavo::Particle
