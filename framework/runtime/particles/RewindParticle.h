#pragma once

#include "engine/scene/Script.h"

namespace Tavo::inline Engine {
class ParticleSystem;
}

namespace Tavo::Particle {

/// Plays its effect from the end back to the beginning, by simulating it anew in every frame.
class RewindParticle : public Script {
public:
    float TimeScale = 1;
    List<Ref<ParticleSystem>> Particles;
    float StartTime = 0;  ///< Seconds into the effect at which the rewind starts.

    /// Finds the systems and the start time, unless it has some and `reload` is off.
    void Load(bool reload = false);

    void OnCreated() override { Load(); }
    void OnEnabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<RewindParticle>& type);

private:
    List<float> _simulationTimes;  ///< For each system; they count down from 0.
};

}  // namespace Tavo::Particle
