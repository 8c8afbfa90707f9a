#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {
class LineRenderer;
class ParticleSystem;
class Renderer;
class TrailRenderer;
}  // namespace Tavo::inline Engine

namespace Tavo::Particle {

class ParticleSpawner;
class RealTimeParticle;
class RewindParticle;

/// A particle system's size as it was authored.
struct ParticleScaleData {
    Ref<Engine::Transform> Transform;
    Vector3 BeginScale = Vector3::One();
};

/// What is known of one pooled effect. It is read once, from the instance and its active descendants, and serves all
/// of that instance's later uses.
class ParticleSpawnerData {
public:
    Ref<ParticleSpawner> Spawner;  ///< The last that showed it.
    Ref<SceneObject> Template;
    Ref<SceneObject> Instance;
    bool IsCached = false;
    List<Ref<ParticleSystem>> Particles;
    List<Ref<Renderer>> RendererList;
    List<Ref<TrailRenderer>> TrailRendererList;
    List<Ref<LineRenderer>> LineRendererList;
    Ref<RealTimeParticle> RealTime;
    Ref<RewindParticle> Rewind;
    float ParticleDuration = 0;  ///< The effect's own; -1 when it has no end.
    float RuntimeDuration = 0;   ///< Of this use.
    List<ParticleScaleData> ScaleDataList;

    explicit ParticleSpawnerData(Ref<SceneObject> particleInstance);

    static Shared<ParticleSpawnerData> GetParticleSpawnerData(Ref<SceneObject> particleInstance);

    void Cache();
    /// Undoes the last use's fades and scale, and leaves the instance inactive at its carrier's origin.
    void Init(Ref<ParticleSpawner> spawner, Ref<SceneObject> original);
    void ApplyScale(Vector3 scale);
    /// Gives the instance back to the pool.
    void DeSpawn();

private:
    List<Ref<ParticleSystem>> _silentSystems;  ///< Authored with their emission off.
};

}  // namespace Tavo::Particle
