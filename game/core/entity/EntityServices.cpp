// What an entity reaches of the rest of the game.

#include "engine/ui/RectTransform.h"
#include "framework/runtime/particles/ParticleSpawner.h"
#include "framework/runtime/pool/PoolManager.h"
#include "game/core/app/AppManager.h"
#include "game/core/device/VibrationController.h"
#include "game/core/entity/EntityBase.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/upgrade/UpgradeManager.h"
#include "game/core/view/CameraManager.h"
#include "game/core/view/LayerManager.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

namespace {

// Null while there is no pool manager; otherwise whatever the manager gives for the name.
Shared<Pool::EntityPool> PoolNamed(const std::string& name) {
    const Ref<Pool::PoolManager> manager = Pool::PoolManager::Ins();
    return manager ? (*manager)[name] : nullptr;
}

// Without a template nothing is spawned and the result is null, so an effect left unset needs no
// check before the call.
Ref<Particle::ParticleSpawner> SpawnParticles(Ref<SceneObject> fxTemplate, Ref<Transform> parent, Vector3 position) {
    return fxTemplate ? Particle::ParticleSpawner::Spawn(fxTemplate, parent, position) : nullptr;
}

}  // namespace

Ref<AppManager> EntityBase::App() { return AppManager::Ins(); }

Ref<LevelManager> EntityBase::Level() { return LevelManager::Ins(); }

Ref<SaveManager> EntityBase::Save() { return SaveManager::Ins(); }

Ref<UIController> EntityBase::UI() { return UIController::Ins(); }

Ref<UpgradeManager> EntityBase::Upgrade() { return UpgradeManager::Ins(); }

Ref<CameraManager> EntityBase::Camera() { return CameraManager::Ins(); }

Ref<LayerManager> EntityBase::Layer() { return LayerManager::Ins(); }

Ref<GameState> EntityBase::State() { return App()->State(); }

// Asked of the level manager at each call, so the answer follows a change of level.
Ref<Game::Level> EntityBase::CurrentLevel() { return Level()->Level; }

Shared<LevelSaveInfo> EntityBase::CurrentLevelInfo() { return CurrentLevel()->Info; }

// `Level::InitPlayer` sets this to the player that it draws from the list.
Ref<Game::Player> EntityBase::Player() { return App()->Player; }

// This is the app's own list and not a copy. `Level::InitPlayer` clears and refills it through
// this reference, so a loop over it must not span the start of a level.
List<Ref<Game::Player>>& EntityBase::PlayerList() { return App()->PlayerList; }

bool EntityBase::IsGaming() { return App()->GamePhase == GamePhaseType::Gaming; }

Shared<Pool::EntityPool> EntityBase::GamePool() { return PoolNamed("Game"); }

Shared<Pool::EntityPool> EntityBase::UIPool() { return PoolNamed("UI"); }

Shared<Pool::EntityPool> EntityBase::AppPool() { return PoolNamed("App"); }

// Comes from the particle spawner, not by name from the pool manager like the three above.
Shared<Pool::EntityPool> EntityBase::EffectPool() { return Particle::ParticleSpawner::EntityPool(); }

void EntityBase::Vibrate(HapticKind kind) {
    Marlow::BounceRound::Vibration::VibrationController::Instance()->Impact(kind);
}

// Hangs the effect on `RendererTrans` if there is one, else on the entity's own transform.
Ref<Particle::ParticleSpawner> EntityBase::SpawnFx(Ref<SceneObject> fxTemplate) {
    return SpawnFx(fxTemplate, RendererTrans ? RendererTrans : Trans);
}

// A null parent gets the same fallback. It has to be settled first, because the effect starts at
// the parent's position.
Ref<Particle::ParticleSpawner> EntityBase::SpawnFx(Ref<SceneObject> fxTemplate, Ref<Transform> parent) {
    if (!parent) parent = RendererTrans ? RendererTrans : Trans;
    return SpawnFx(fxTemplate, parent, parent->Position());
}

// Passes the parent on as given; a null one is not replaced here.
Ref<Particle::ParticleSpawner> EntityBase::SpawnFx(Ref<SceneObject> fxTemplate, Ref<Transform> parent,
                                                   Vector3 position) {
    return SpawnParticles(fxTemplate, parent, position);
}

// Takes the same path as `SpawnFx`, with an interface rectangle as parent and no fallback for it.
Ref<Particle::ParticleSpawner> EntityBase::SpawnUiFx(Ref<SceneObject> fxTemplate, Ref<RectTransform> parent,
                                                     Vector3 position) {
    return SpawnParticles(fxTemplate, parent, position);
}

}  // namespace Tavo::Game
