#pragma once

#include "engine/base/maths/Gradient.h"
#include "engine/base/maths/Ray.h"
#include "engine/render/particles/MinMaxCurve.h"

namespace Tavo::inline Engine {

class RandomSource;

/// Whether particles move with their system's object, or stay behind in the world.
enum class ParticleSimulationSpace { Local, World };
TAVO_ENUM(ParticleSimulationSpace, Local, World)

/// Timing, and what a particle is born with. The curves of start values run over the duration, from 0 to 1.
struct ParticleMain {
    float Duration = 5;  ///< Seconds of emission in one cycle.
    bool Loop = true;
    MinMaxCurve StartDelay = 0;
    MinMaxCurve StartLifetime = 5;
    MinMaxCurve StartSpeed = 5;
    MinMaxCurve StartSize = 1;
    MinMaxCurve StartRotation = 0;  ///< Degrees.
    List<Color> StartColors;        ///< Each particle takes one at random; white if there are none.
    float GravityModifier = 0;      ///< 1 falls at 9.81 units a second squared.
    ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
    float SimulationSpeed = 1;
    bool UseUnscaledTime = false;
    bool PlayOnEnable = true;
    int MaxParticles = 1000;

    static void Describe(TypeBuilder<ParticleMain>& type);
};

/// Particles that are born at once, in each cycle.
struct ParticleBurst {
    float Time = 0;
    MinMaxCurve Count = 10;

    static void Describe(TypeBuilder<ParticleBurst>& type);
};

struct ParticleEmission {
    bool Enabled = true;
    MinMaxCurve RateOverTime = 0;      ///< For each second.
    MinMaxCurve RateOverDistance = 0;  ///< For each unit that the object moves.
    List<ParticleBurst> Bursts;

    static void Describe(TypeBuilder<ParticleEmission>& type);
};

enum class ParticleShapeKind { Cone, Sphere, Hemisphere, Circle, Box };
TAVO_ENUM(ParticleShapeKind, Cone, Sphere, Hemisphere, Circle, Box)

/// Where particles are born and which way they fly: up from a cone or a box, and outward from the others. A circle
/// lies flat.
struct ParticleShape {
    ParticleShapeKind Kind = ParticleShapeKind::Cone;
    float Radius = 0;
    float RadiusThickness = 1;      ///< The share of the radius, from the rim inward, in which they are born.
    float Angle = 25;               ///< Degrees from a cone's axis to its side.
    Vector3 Size = Vector3::One();  ///< Of a box.

    Ray Sample(RandomSource& random) const;
    static void Describe(TypeBuilder<ParticleShape>& type);
};

/// How a particle changes. Curves run over its life, from 0 to 1.
struct ParticleOverLifetime {
    MinMaxCurve Size = 1;  ///< Times the start size.
    Gradient Color;        ///< Times the start colour.
    MinMaxCurve Spin = 0;  ///< Degrees a second.
    Vector3 Force;         ///< In the world, in units a second squared.
    float Drag = 0;        ///< Speed falls to about a third in 1 / Drag seconds.

    static void Describe(TypeBuilder<ParticleOverLifetime>& type);
};

}  // namespace Tavo::inline Engine
