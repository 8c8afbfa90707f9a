/*
 * Keeps one record for each pooled effect instance, so that its components, length and authored
 * scales are read only once. GetParticleSpawnerData finds or makes the record, Init readies the
 * instance for a use, and DeSpawn returns the instance to the pool while the record stays in the
 * map.
 */
#include "framework/runtime/particles/ParticleSpawnerData.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/extension/scene/TransformExtension.h"
#include "framework/runtime/particles/ParticleSpawner.h"
#include "framework/runtime/particles/RealTimeParticle.h"
#include "framework/runtime/particles/RewindParticle.h"
#include "framework/runtime/pool/EntityPool.h"

namespace Tavo::Particle {
namespace {

// Keyed by the instance and not by its template, since each copy has components of its own.
Dictionary<Ref<SceneObject>, Shared<ParticleSpawnerData>> ParticleSpawnerDataDic;

}  // namespace

ParticleSpawnerData::ParticleSpawnerData(Ref<SceneObject> particleInstance) : Instance(particleInstance) { Cache(); }

Shared<ParticleSpawnerData> ParticleSpawnerData::GetParticleSpawnerData(Ref<SceneObject> particleInstance) {
    if (const auto* known = ParticleSpawnerDataDic.Find(particleInstance)) return *known;
    return ParticleSpawnerDataDic.Add(particleInstance, MakeShared<ParticleSpawnerData>(particleInstance));
}

void ParticleSpawnerData::Cache() {
    if (std::exchange(IsCached, true)) return;
    Particles = Instance->GetComponentsInChildren<ParticleSystem>();
    RendererList = Instance->GetComponentsInChildren<Renderer>();
    TrailRendererList = Instance->GetComponentsInChildren<TrailRenderer>();
    LineRendererList = Instance->GetComponentsInChildren<LineRenderer>();
    ParticleDuration = Extension::GetParticleDuration(Instance);
    RealTime = Instance->GetComponent<RealTimeParticle>();
    Rewind = Instance->GetComponent<RewindParticle>();
    for (const auto& system : Particles) {
        // Cache runs in the constructor, before this record can scale or fade the instance, so
        // these are the authored values.
        ScaleDataList.Add({system->GetTransform(), system->GetTransform()->LocalScale()});
        if (!system->Emission.Enabled) _silentSystems.Add(system);
    }
}

void ParticleSpawnerData::Init(Ref<ParticleSpawner> spawner, Ref<SceneObject> original) {
    Spawner = spawner;
    Template = original;
    // A fade switches all the systems alike, also those authored silent; this puts each back as it
    // was.
    for (const auto& system : Particles)
        if (system) system->Emission.Enabled = !_silentSystems.Contains(system);
    ApplyScale(Vector3::One());

    // Load searches the children, so the instance is active for it. Play then activates it again
    // with the loaded values in place.
    Instance->SetActive(true);
    Extension::ResetLocal(Instance->GetTransform());
    // A Duration of 3 is taken as it is; 0 gives the effect's own, which is -1 when it has no end.
    RuntimeDuration = std::abs(spawner->Duration) >= 1e-6f ? spawner->Duration : ParticleDuration;
    if (spawner->RealTime && RealTime) RealTime->Load(true);
    if (spawner->Rewind && Rewind) Rewind->Load(true);
    Instance->SetActive(false);
}

void ParticleSpawnerData::ApplyScale(Vector3 scale) {
    for (const auto& [transform, beginScale] : ScaleDataList)
        if (transform) transform->SetLocalScale(Vector3::Scale(beginScale, scale));
}

void ParticleSpawnerData::DeSpawn() { ParticleSpawner::EntityPool()->DeSpawn(Instance); }

}  // namespace Tavo::Particle
