#include "framework/runtime/particles/RealTimeParticle.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::Particle {

void RealTimeParticle::Load(bool reload) {
    if (reload || _particles.IsEmpty()) _particles = GetComponentsInChildren<ParticleSystem>();
}

void RealTimeParticle::OnEnabled() { _lastTime = Time::RealtimeSinceStartup(); }

void RealTimeParticle::OnFrame() {
    // The first system takes the frame's time and carries its children along; the others get next to none.
    for (const auto& system : _particles) {
        if (!system) return;
        const double now = Time::RealtimeSinceStartup();
        const auto delta = static_cast<float>(now - std::exchange(_lastTime, now));
        if (std::abs(Time::TimeScale() - 1) < 1e-6f) return;
        system->Simulate(delta, true, false);
        system->Play();
    }
}

}  // namespace Tavo::Particle
