/*
 * Runs particle systems for set lengths of time and checks how many particles live, where they are
 * and how they look. Make wraps the given fields in a template asset, loads it and puts an
 * instance into the scene, where it plays by itself. Most expected counts follow from rate, bursts
 * and lifetime, and the times are chosen to fall between two emissions so that rounding cannot tip
 * a count.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/frame/Time.h"
#include "tests/support/RenderTest.h"

namespace Tavo {
namespace {

class ParticleSystemTest : public Testing::RenderTest {
protected:
    Ref<ParticleSystem> Make(std::string_view fields, Ref<Transform> parent = nullptr) {
        const std::string path = fmt::format("Effect{}", ++_count);
        // Doubled braces are literal to fmt, so the fields end up inside the braces of the
        // ParticleSystem entry.
        WriteAsset(path + ".template.yaml", fmt::format("Components: {{ParticleSystem: {{{}}}}}", fields));
        return Instantiate(Resources::Load<ParticleSystem>(path), parent);
    }

private:
    int _count = 0;
};

TEST_F(ParticleSystemTest, EmitsAfterItsDelayUntilItsDurationAndThenStops) {
    const auto system = Make("Main: {Duration: 1, Loop: false, StartDelay: 0.5, StartLifetime: 2}, Emission: "
                             "{RateOverTime: 10, Bursts: [{Time: 0.25, Count: 100}]}");
    // Emission starts at 0.5 s. At 0.65 s one particle is out; at 0.85 s there are 3 and the burst
    // of 100; at 1.85 s emission has ended with 110. At 2.85 s whatever was born before 0.85 s has
    // died, which leaves 7.
    for (const auto& [seconds, count] : {std::pair{0.45f, 0}, {0.2f, 1}, {0.2f, 103}, {1, 110}, {1, 7}}) {
        RunSeconds(seconds);
        EXPECT_EQ(system->ParticleCount(), count);
    }
    // The system counts as playing until its last particle has died, not just until emission ends.
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(1);
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, LoopsItsBurstsUpToItsLimit) {
    const auto system = Make("Main: {Duration: 0.5, MaxParticles: 14}, Emission: {Bursts: [{Count: 4}]}");
    RunSeconds(1.2f);
    // Bursts at 0, 0.5 and 1 s make 12. Those at 1.5 and 2 s would make 20, but the limit lets in
    // two more.
    EXPECT_EQ(system->ParticleCount(), 12);
    RunSeconds(1);
    EXPECT_EQ(system->ParticleCount(), 14);
}

TEST_F(ParticleSystemTest, ParticlesFallAndFollowTheirSpace) {
    for (const auto& [space, x] : {std::pair{"Local", 3.0f}, {"World", 0}}) {
        const auto system = Make(fmt::format("Main: {{GravityModifier: 1, SimulationSpace: {}}}, Shape: {{Angle: 0}}, "
                                             "Emission: {{Bursts: [{{Count: 1}}]}}",
                                             space));
        RunSeconds(1);
        system->GetTransform()->SetPosition({3, 0, 0});
        // With a single particle the centre of the bounds is its position. In one second it rises
        // 5 and falls 9.81 / 2. Moving the system afterwards carries it along only in local space.
        EXPECT_THAT(system->Bounds().Center, IsNear(Vector3(x, 5 - 9.81f / 2, 0), 1e-3f)) << space;
    }
}

TEST_F(ParticleSystemTest, SimulateRepeatsForASeedAndPausesChildrenToo) {
    const char* fields =
        "Main: {StartSpeed: [1, 5]}, Emission: {RateOverTime: 10}, UseAutoRandomSeed: false, RandomSeed: 7";
    const auto parent = Make(fields);
    const auto child = Make(fields, parent->GetTransform());
    RunSeconds(0.3f);
    // Simulate starts over, so the 0.3 s already played add nothing, and it leaves the system
    // paused: the following second does not raise the count above 10.
    parent->Simulate(1.05f);
    RunSeconds(1);
    ASSERT_EQ(child->ParticleCount(), 10);
    EXPECT_EQ(child->Particles()[4].Position, parent->Particles()[4].Position);

    child->UseAutoRandomSeed = true;
    child->Simulate(1.05f);
    EXPECT_NE(child->Particles()[4].Position, parent->Particles()[4].Position);

    parent->Play(false);
    RunSeconds(0.5f);
    // The parent goes on from 1.05 s to 1.55 s, while the child stays paused because Play was told
    // to leave children out.
    EXPECT_EQ(parent->ParticleCount(), 15);
    EXPECT_TRUE(child->IsPaused());
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->IsStopped());
}

TEST_F(ParticleSystemTest, ObeysSpeedTimeScaleDistanceAndReactivation) {
    const auto fast = Make("Main: {SimulationSpeed: 2, UseUnscaledTime: true}, Emission: {RateOverTime: 10}");
    const auto dust = Make("Emission: {RateOverDistance: 2}");
    Time::SetTimeScale(0);
    RunSeconds(1);
    // Twice the speed at 10 per second gives 20, even with the time scale at 0.
    EXPECT_EQ(fast->ParticleCount(), 20);
    EXPECT_EQ(dust->Time(), 0);

    Time::SetTimeScale(1);
    RunFrames();
    dust->GetTransform()->SetPosition({3, 0, 0});
    fast->GetSceneObject()->SetActive(false);
    fast->GetSceneObject()->SetActive(true);
    RunFrames();
    // Three units at two particles per unit.
    EXPECT_EQ(dust->ParticleCount(), 6);
    EXPECT_TRUE(fast->IsEmitting() && fast->ParticleCount() == 0);
}

TEST_F(ParticleSystemTest, DrawsRoundDotsThatChangeOverTheirLife) {
    Make("Main: {StartSpeed: 0, StartLifetime: 2, StartSize: 4}, Emission: {Bursts: [{Count: 3}]}, OverLifetime: "
         "{Size: [[0, 1], [1, 3]], Color: [red, blue]}");
    RunSeconds(1);
    TakePicture();
    // Halfway through life the size is 4 * 2 = 8, a radius of 4. The first point lies outside the
    // starting radius of 2; the second lies inside the square but about 4.95 from the centre, so
    // it shows that the corners are cut.
    EXPECT_THAT(ColorAt(2.5f, 0), Shows({0.5f, 0, 0.5f}));
    EXPECT_THAT(ColorAt(3.5f, 3.5f), Shows(Color::Black()));
    EXPECT_EQ(Graphics::Stats().DrawCalls, 1);
}

}  // namespace
}  // namespace Tavo
