/*
 * Shows an effect backwards by clearing it in each frame and simulating its systems up to a time
 * that shrinks. Load finds the systems and the start time, OnEnabled starts the countdown over,
 * and OnFrame moves it on.
 */
#include "framework/runtime/particles/RewindParticle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/frame/Time.h"
#include "framework/extension/scene/SceneObjectExtension.h"

namespace Tavo::Particle {

void RewindParticle::Load(bool reload) {
    if (!reload && !Particles.IsEmpty()) return;
    Particles = GetComponentsInChildren<ParticleSystem>();
    _simulationTimes.Clear();
    StartTime = Extension::GetParticleDuration(GetSceneObject());
}

void RewindParticle::OnEnabled() {
    _simulationTimes.Clear();
    // StartTime is -1 for an effect without an end, so it is raised to 0 here.
    if (!Particles.IsEmpty()) Particles.Front()->Simulate(std::max(StartTime, 0.0f), true, false);
}

void RewindParticle::OnFrame() {
    if (Particles.IsEmpty()) return;
    constexpr auto clear = ParticleSystemStopBehavior::StopEmittingAndClear;
    Particles.Front()->Stop(true, clear);

    _simulationTimes.Resize(Particles.Count());
    for (int i = Particles.Count(); i-- > 0;) {
        ParticleSystem& system = *Particles[i];
        const float delta = system.Main.UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        _simulationTimes[i] -= delta * system.Main.SimulationSpeed * TimeScale;
        // From a StartTime of 2, at normal speeds and 0.02 seconds a frame, the first frame shows
        // 1.98 and the next 1.96; below 0 the system stays stopped.
        const float time = StartTime + _simulationTimes[i];
        if (time < 0) {
            system.Stop(false, clear);
            continue;
        }

        // With the same seed, each frame shows the same particles a little younger.
        const bool usesAutoSeed = std::exchange(system.UseAutoRandomSeed, false);
        system.Simulate(time, false, true);
        system.UseAutoRandomSeed = usesAutoSeed;
    }
}

void RewindParticle::Describe(TypeBuilder<RewindParticle>& type) {
    type.Base<Script>().Field("TimeScale", &RewindParticle::TimeScale);
}

}  // namespace Tavo::Particle
