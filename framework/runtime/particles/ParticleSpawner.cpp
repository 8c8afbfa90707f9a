/*
 * Takes a carrier and an effect from one pool, shows the effect as the carrier's child, and
 * returns both when the time is up. Spawn places the carrier, and Begin stores the settings before
 * the Init of the effect's data reads them; Play then restarts the effect and starts the timer
 * that OnFrame counts. Data links the two: while it is null, there is no effect to act on. The
 * pool can part carrier and effect on its own, so OnEnabled and DeSpawn check the link before they
 * use it.
 */
#include "framework/runtime/particles/ParticleSpawner.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/scene/frame/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/extension/rendering/LineRendererExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/particles/ParticleSpawnerData.h"
#include "framework/runtime/pool/PoolManager.h"

namespace Tavo::Particle {
namespace {

/// Seconds that an effect is given beyond its duration, for its last particles.
constexpr float Grace = 0.1f;

}  // namespace

Shared<Pool::EntityPool> ParticleSpawner::EntityPool() { return (*Pool::PoolManager::Ins())["Effect"]; }

Ref<ParticleSpawner> ParticleSpawner::Spawn(Ref<SceneObject> particleTemplate, Ref<Transform> parent, Vector3 position,
                                            bool autoPlay, bool autoDeSpawn, bool realTime) {
    const auto spawner = GetParticleSpawner(particleTemplate, parent);
    // The anchored position needs a rectangle on both sides: the parent, and the carrier, whose
    // own was looked up in OnCreated. It has two axes, so z is dropped.
    if (parent.As<Engine::RectTransform>() && spawner->RectTransform)
        spawner->RectTransform->SetAnchoredPosition(position.XY());
    else
        spawner->GetTransform()->SetPosition(position);
    spawner->Begin(particleTemplate, 0, autoPlay, autoDeSpawn, realTime);
    return spawner;
}

Ref<ParticleSpawner> ParticleSpawner::Spawn(Ref<SceneObject> particleTemplate, Ref<Transform> parent, Vector3 position,
                                            float duration, bool autoPlay, bool autoDeSpawn, bool realTime) {
    const auto spawner = GetParticleSpawner(particleTemplate, parent);
    spawner->GetTransform()->SetPosition(position);
    spawner->Begin(particleTemplate, duration, autoPlay, autoDeSpawn, realTime);
    return spawner;
}

Ref<ParticleSpawner> ParticleSpawner::GetParticleSpawner(Ref<SceneObject> particleTemplate, Ref<Transform> parent) {
    const auto pool = EntityPool();
    const auto spawner = pool->Spawn(Resources::Load<ParticleSpawner>("ParticleSpawner"), parent);
    // The effect is spawned under the carrier, and DropLostInstance later relies on that parent to
    // tell whether the two still belong together.
    spawner->Data = ParticleSpawnerData::GetParticleSpawnerData(pool->Spawn(particleTemplate, spawner->GetTransform()));
    return spawner;
}

void ParticleSpawner::Begin(Ref<SceneObject> particleTemplate, float duration, bool autoPlay, bool autoDeSpawn,
                            bool realTime) {
    Duration = duration;
    AutoPlay = autoPlay;
    RealTime = realTime;
    AutoDeSpawn = autoDeSpawn;
    AutoDeSpawnParticleSpawner = true;
    IsPlaying = false;  // Under an inactive parent, no enable step has cleared the last use's timer.
    // Init reads Duration and RealTime from this carrier, so they are set before it. It leaves the
    // effect inactive, and without autoPlay it stays so until Play.
    Data->Init(this, particleTemplate);
    if (autoPlay) Play();
}

void ParticleSpawner::Play() {
    if (!Data) return;
    GetSceneObject()->SetActive(true);
    if (!Data) return;  // Enabling found that the pool has taken the effect back.

    // Off and on again makes the effect's own enable steps run anew, also when it was already
    // showing.
    Data->Instance->SetActive(false);
    Data->Instance->SetActive(true);
    // An endless effect has a duration of -1 and gets no timer, unless Spawn was given a positive
    // one.
    if (Data->RuntimeDuration > 0 && AutoDeSpawn) {
        IsPlaying = true;
        PlayTimer = 0;
    }
}

void ParticleSpawner::Clear() {
    if (!Data) return;
    for (const auto& system : Data->Particles)
        if (system) system->Clear();
}

void ParticleSpawner::ClearTrail() {
    if (!Data) return;
    for (const auto& trail : Data->TrailRendererList)
        if (trail) trail->Clear();
    for (const auto& line : Data->LineRendererList)
        if (line) Extension::LineRendererExtension::Clear(line);
}

void ParticleSpawner::DeSpawn(bool deSpawnSpawaner) {
    // An effect that is no longer this carrier's child must not be given back from here, as
    // another carrier may hold it by now.
    DropLostInstance();
    IsPlaying = false;
    if (Data) Data->DeSpawn();
    if (deSpawnSpawaner) {
        if (Data) Data->Template = nullptr;
        EntityPool()->DeSpawn(this);
    }
    Data = nullptr;
}

// Each overload resets the other's field, because AdapterScale multiplies the two. SetScale(2) and
// then SetScale({1, 3, 1}) gives (1, 3, 1), not (2, 6, 2).
void ParticleSpawner::SetScale(float scale) {
    ScaleValue = scale;
    ScaleVector = Vector3::One();
    AdapterScale();
}

void ParticleSpawner::SetScale(Vector3 scale) {
    ScaleVector = scale;
    ScaleValue = 1;
    AdapterScale();
}

void ParticleSpawner::AdapterScale() {
    if (Data) Data->ApplyScale(ScaleVector * ScaleValue);
}

void ParticleSpawner::FadeIn(float time) {
    // Play starts the timer only with AutoDeSpawn on, so it goes off first. It stays off until the
    // next Begin.
    AutoDeSpawn = false;
    Play();
    SwitchEmissionAfter(time, true);
}

void ParticleSpawner::FadeOut(float time) {
    if (Data) SwitchEmissionAfter(time, false);
}

void ParticleSpawner::SwitchEmissionAfter(float time, bool isEnabled) {
    StopRoutine(_fade);
    const auto switchEmission = [this, isEnabled] {
        // The effect may have been given back during the delay.
        if (!Data) return;
        for (const auto& system : Data->Particles)
            if (system) system->Emission.Enabled = isEnabled;
    };
    _fade = Extension::ExecuteDelay(this, switchEmission, time);
}

void ParticleSpawner::Reset() {
    ScaleVector = Vector3::One();
    ScaleValue = 1;
}

// Emptying the whole pool parks the carrier and its effect apart, without telling either.
void ParticleSpawner::DropLostInstance() {
    if (!Data || (Data->Instance && Data->Instance->GetTransform()->Parent() == GetTransform())) return;
    Data = nullptr;
    IsPlaying = false;
}

void ParticleSpawner::OnCreated() { RectTransform = GetTransform().As<Engine::RectTransform>(); }

void ParticleSpawner::OnEnabled() {
    // Goes first, so that the clearing and playing below cannot reach an effect that the pool has
    // taken back.
    DropLostInstance();
    if (AutoClear) Clear();
    if (AutoPlay) Play();
    if (ClearTrailOnEnable) ClearTrail();
}

void ParticleSpawner::OnFrame() {
    if (!IsPlaying) return;
    PlayTimer += Time::DeltaTime();
    // Data is not tested, because the methods that empty it also end IsPlaying. With a duration of
    // 2, the effect goes back in the first frame at which the timer has reached 2.1.
    if (PlayTimer >= Data->RuntimeDuration + Grace) Stop();
}

void ParticleSpawner::OnDisabled() {
    if (ClearTrailOnEnable) ClearTrail();
}

void ParticleSpawner::Describe(TypeBuilder<ParticleSpawner>& type) {
    type.Base<Script>()
        .Field("Duration", &ParticleSpawner::Duration)
        .Field("RealTime", &ParticleSpawner::RealTime)
        .Field("AutoPlay", &ParticleSpawner::AutoPlay)
        .Field("AutoClear", &ParticleSpawner::AutoClear)
        .Field("AutoDeSpawn", &ParticleSpawner::AutoDeSpawn)
        .Field("Rewind", &ParticleSpawner::Rewind)
        .Field("ScaleVector", &ParticleSpawner::ScaleVector)
        .Field("ScaleValue", &ParticleSpawner::ScaleValue)
        .Field("ClearTrailOnEnable", &ParticleSpawner::ClearTrailOnEnable);
}

}  // namespace Tavo::Particle
