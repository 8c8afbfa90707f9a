#include "framework/extension/rendering/ParticleSystemExtension.h"

#include "framework/extension/rendering/MinMaxCurveExtension.h"

namespace Tavo::Extension::inline ParticleSystemExtension {

float GetDuration(Ref<ParticleSystem> particle, bool allowLoop) {
    const ParticleMain& main = particle->Main;
    if (!particle->Emission.Enabled) return 0;
    if (main.Loop && !allowLoop) return -1;

    const float lifetime = GetMaxValue(main.StartLifetime);
    const bool isSteady = GetMinValue(particle->Emission.RateOverTime) > 0;
    return GetMaxValue(main.StartDelay) + (isSteady ? std::max(main.Duration, lifetime) : lifetime);
}

}  // namespace Tavo::Extension::inline ParticleSystemExtension
