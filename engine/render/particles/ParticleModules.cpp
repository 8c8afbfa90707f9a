/*
 * Picks where a particle is born and which way it flies, in the shape's own space, and lists the
 * fields of the settings structs for reflection. Sample keeps no state: its randomness comes from
 * the caller's source, which it moves on.
 */
#include "engine/render/particles/ParticleModules.h"

#include "engine/base/random/RandomSource.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

Ray ParticleShape::Sample(RandomSource& random) const {
    // Three draws are taken whatever the kind, and a box takes a fourth. Adding or reordering
    // draws changes what a given seed produces.
    const float turn = random.NextFloat() * 2 * Mathf::Pi;
    const Vector3 outward(std::cos(turn), 0, std::sin(turn));
    const float first = random.NextFloat();
    const float second = random.NextFloat();
    // Evenly over the area or the volume, which grow with a power of the radius.
    const auto reach = [&](float dimensions) {
        // With a RadiusThickness of 1 and two dimensions, a `first` of 0.25 gives 0.5: a quarter
        // of the particles fall within half the radius, which holds a quarter of the area. A
        // thickness of 0 gives 1, the rim.
        return std::pow(Mathf::Lerp(std::pow(1 - Mathf::Clamp01(RadiusThickness), dimensions), 1, first),
                        1 / dimensions);
    };
    switch (Kind) {
        case ParticleShapeKind::Cone: {
            // Lean and distance share one reach, so the centre flies straight up and the rim leans
            // by the full Angle. With a Radius of 0 the directions still fan out.
            const float lean = reach(2) * Angle * Mathf::Deg2Rad;
            return {outward * (reach(2) * Radius), outward * std::sin(lean) + Vector3::Up() * std::cos(lean)};
        }
        case ParticleShapeKind::Circle: return {outward * (reach(2) * Radius), outward};
        case ParticleShapeKind::Box:
            // Taking away a half centres the box on the origin.
            return {Vector3::Scale(Vector3(first, second, random.NextFloat()) - Vector3::One() / 2, Size),
                    Vector3::Up()};
        default: {
            // Even heights cover a sphere's surface evenly. The square root below keeps the
            // direction one unit long: a height of 0.6 leaves 0.8 outward.
            const float height = Kind == ParticleShapeKind::Sphere ? second * 2 - 1 : second;
            const Vector3 direction = outward * std::sqrt(1 - height * height) + Vector3::Up() * height;
            return {direction * (reach(3) * Radius), direction};
        }
    }
}

void ParticleMain::Describe(TypeBuilder<ParticleMain>& type) {
    type.Field("Duration", &ParticleMain::Duration)
        .Field("Loop", &ParticleMain::Loop)
        .Field("StartDelay", &ParticleMain::StartDelay)
        .Field("StartLifetime", &ParticleMain::StartLifetime)
        .Field("StartSpeed", &ParticleMain::StartSpeed)
        .Field("StartSize", &ParticleMain::StartSize)
        .Field("StartRotation", &ParticleMain::StartRotation)
        .Field("StartColors", &ParticleMain::StartColors)
        .Field("GravityModifier", &ParticleMain::GravityModifier)
        .Field("SimulationSpace", &ParticleMain::SimulationSpace)
        .Field("SimulationSpeed", &ParticleMain::SimulationSpeed)
        .Field("UseUnscaledTime", &ParticleMain::UseUnscaledTime)
        .Field("PlayOnEnable", &ParticleMain::PlayOnEnable)
        .Field("MaxParticles", &ParticleMain::MaxParticles);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("Time", &ParticleBurst::Time).Field("Count", &ParticleBurst::Count);
}

void ParticleEmission::Describe(TypeBuilder<ParticleEmission>& type) {
    type.Field("Enabled", &ParticleEmission::Enabled)
        .Field("RateOverTime", &ParticleEmission::RateOverTime)
        .Field("RateOverDistance", &ParticleEmission::RateOverDistance)
        .Field("Bursts", &ParticleEmission::Bursts);
}

void ParticleShape::Describe(TypeBuilder<ParticleShape>& type) {
    type.Field("Kind", &ParticleShape::Kind)
        .Field("Radius", &ParticleShape::Radius)
        .Field("RadiusThickness", &ParticleShape::RadiusThickness)
        .Field("Angle", &ParticleShape::Angle)
        .Field("Size", &ParticleShape::Size);
}

void ParticleOverLifetime::Describe(TypeBuilder<ParticleOverLifetime>& type) {
    type.Field("Size", &ParticleOverLifetime::Size)
        .Field("Color", &ParticleOverLifetime::Color)
        .Field("Spin", &ParticleOverLifetime::Spin)
        .Field("Force", &ParticleOverLifetime::Force)
        .Field("Drag", &ParticleOverLifetime::Drag);
}

}  // namespace Tavo::inline Engine
