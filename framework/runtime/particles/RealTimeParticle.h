#pragma once

#include "engine/scene/Script.h"

namespace Tavo::inline Engine {
class ParticleSystem;
}

namespace Tavo::Particle {

/// Moves its effect on in real time while the time scale is not 1.
class RealTimeParticle : public Script {
public:
    const List<Ref<ParticleSystem>>& Particles() const { return _particles; }
    /// Finds the systems, unless it has some and `reload` is off.
    void Load(bool reload = false);

    void OnCreated() override { Load(); }
    void OnEnabled() override;
    void OnFrame() override;

private:
    List<Ref<ParticleSystem>> _particles;
    double _lastTime = 0;
};

}  // namespace Tavo::Particle
