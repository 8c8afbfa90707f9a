#pragma once

#include <cstdint>

#include "engine/base/random/RandomSource.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/particles/ParticleModules.h"
#include "engine/render/renderers/Renderer.h"

namespace Tavo::inline Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

/// `Billboard` faces the camera, and `Flat` lies on the ground. A mesh tumbles freely, unless it is flat.
enum class ParticleAlignment { Billboard, Flat };
TAVO_ENUM(ParticleAlignment, Billboard, Flat)

struct LiveParticle {
    Vector3 Position;  ///< In the simulation space, as is the velocity.
    Vector3 Velocity;
    Vector3 Axis;  ///< That a mesh tumbles about.
    Engine::Color Color;
    float Size = 0;
    float Rotation = 0;
    float Age = 0;
    float Lifetime = 0;
    float Pick = 0;  ///< Its place between the two ends of each over-lifetime value.
};

/// Emits, moves and draws particles, which scale with its object. Disabling it stops and clears it.
///
/// "With children" takes in the systems on the object's active descendants.
class ParticleSystem : public Renderer {
public:
    ParticleMain Main;
    ParticleEmission Emission;
    ParticleShape Shape;
    ParticleOverLifetime OverLifetime;
    Shared<Engine::Mesh> Mesh;  ///< Null for a square.
    ParticleAlignment Alignment = ParticleAlignment::Billboard;
    bool UseAutoRandomSeed = true;  ///< Each start draws a new `RandomSeed`; without it, every run is the same.
    std::uint32_t RandomSeed = 0;

    /// Goes on after a pause; starts from the beginning if it was stopped or has finished emitting.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Removes the live particles.
    void Clear(bool withChildren = true);
    /// Moves on by `seconds` of the system's own time, whatever its simulation speed, and leaves it paused. With
    /// `fixedTimeStep` it takes whole physics steps, and keeps the rest for the next call.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    /// Adds particles now, whether or not emission is enabled.
    void Emit(int count);

    /// Until it is paused, or has stopped emitting and its last particle has died.
    bool IsPlaying() const { return !_isPaused && !IsStopped(); }
    bool IsPaused() const { return _isPaused; }
    bool IsStopped() const { return !_isPaused && !_isEmitting && _particles.empty(); }
    bool IsEmitting() const { return _isEmitting && !_isPaused; }
    /// Seconds into the current cycle.
    float Time() const { return _time; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Oldest first.
    std::span<const LiveParticle> Particles() const { return _particles; }

    Engine::Bounds Bounds() override;
    void Submit(DrawList& list) override;
    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<ParticleSystem>& type);

private:
    std::string_view DefaultShader() const override { return Mesh ? "Lit" : "Particle"; }
    template <class TWork>
    void ForEach(bool withChildren, TWork work);

    void Begin();
    void AdvanceFrame();
    void AdvanceEvenly(float seconds);
    void Step(float seconds);
    void EmitOver(float seconds);
    /// Emits for a stretch of the current cycle that ends `age` seconds before the step does.
    void EmitStretch(float seconds, float age);
    /// `offset` is how far from its object, in the world, the particle is born.
    void Spawn(float age, const Vector3& offset = {});
    void Move(LiveParticle& particle, float seconds, const Vector3& acceleration) const;
    Vector3 Acceleration() const;
    /// From the simulation space to the world.
    Matrix4x4 ToWorld() const;
    float SizeOf(const LiveParticle& particle) const;

    std::vector<LiveParticle> _particles;
    std::vector<DrawInstance> _instances;
    RandomSource _random{0};
    std::optional<Vector3> _lastPosition;
    float _time = 0;
    float _delay = 0;
    float _owedByTime = 0;  ///< The fraction of a particle that each rate has earned so far.
    float _owedByDistance = 0;
    float _unsimulated = 0;
    bool _isEmitting = false;
    bool _isPaused = false;
};

}  // namespace Tavo::inline Engine
