#pragma once

#include "engine/base/maths/Vector3.h"
#include "engine/scene/Script.h"

namespace Tavo::inline Engine {
class RectTransform;
}
namespace Tavo::Pool {
class EntityPool;
}

namespace Tavo::Particle {

class ParticleSpawnerData;

/// A pooled carrier that shows one pooled effect as its child, and gives both back when the effect is over. An effect
/// that loops has no end of its own: it plays for `Duration`, or until it is stopped.
class ParticleSpawner : public Script {
public:
    float Duration = 0;     ///< Seconds; 0 for the effect's own.
    bool RealTime = false;  ///< Reloads the effect's RealTimeParticle. The timer still runs in game time.
    bool AutoPlay = false;
    bool AutoClear = true;
    bool AutoDeSpawn = true;
    bool Rewind = false;  ///< Reloads the effect's RewindParticle.
    Vector3 ScaleVector;
    float ScaleValue = 0;
    bool ClearTrailOnEnable = true;

    Ref<Engine::RectTransform> RectTransform;
    Shared<ParticleSpawnerData> Data;         ///< Null while it is idle.
    bool AutoDeSpawnParticleSpawner = false;  ///< Whether the carrier goes back with the effect.
    bool IsPlaying = false;                   ///< Whether the timer runs.
    float PlayTimer = 0;

    /// The pool "Effect".
    static Shared<Pool::EntityPool> EntityPool();

    /// `position` is in the world; under a rectangle it is the anchored position instead.
    static Ref<ParticleSpawner> Spawn(Ref<SceneObject> particleTemplate, Ref<Transform> parent, Vector3 position,
                                      bool autoPlay = true, bool autoDeSpawn = true, bool realTime = false);
    /// Always at a world position.
    static Ref<ParticleSpawner> Spawn(Ref<SceneObject> particleTemplate, Ref<Transform> parent, Vector3 position,
                                      float duration, bool autoPlay = true, bool autoDeSpawn = true,
                                      bool realTime = false);

    /// Starts the effect from its beginning.
    void Play();
    void Stop() { DeSpawn(AutoDeSpawnParticleSpawner); }
    /// Removes the live particles.
    void Clear();
    void ClearTrail();
    void DeSpawn(bool deSpawnSpawaner = true);

    /// Scales count from the effect's authored size, so they do not add up.
    void SetScale(float scale);
    void SetScale(Vector3 scale);
    void AdapterScale();

    /// Plays without a timer, and turns emission on after `time` seconds. A fade replaces one that is pending.
    void FadeIn(float time = 0);
    /// Turns emission off after `time` seconds, and gives nothing back.
    void FadeOut(float time = 0);

    /// For the editor: gives the scale fields their neutral values.
    void Reset();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<ParticleSpawner>& type);

protected:
    static Ref<ParticleSpawner> GetParticleSpawner(Ref<SceneObject> particleTemplate, Ref<Transform> parent);

private:
    void Begin(Ref<SceneObject> particleTemplate, float duration, bool autoPlay, bool autoDeSpawn, bool realTime);
    void DropLostInstance();
    void SwitchEmissionAfter(float time, bool isEnabled);

    RoutineHandle _fade;
};

}  // namespace Tavo::Particle
