/*
 * Carries an item through its life: `Init` spawns the models, gathers the trigger colliders and
 * arms the effect steps, `Complete` closes it to entries, and `DeSpawn` takes it out of the level.
 * The typed subclass drives the contact side: it calls `Receive` once an entry is accepted, runs
 * the steps through `ExecuteTriggerList`, and ends with `AfterEnter`, which picks between
 * completing and despawning. `Active` and `EffectCounter` are the state that these share. A
 * completed item can come back through a delayed `Init`, so whatever an entry changes here has to
 * be reset there.
 */
#include "game/kit/items/ItemBase.h"

#include "engine/physics/3d/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "framework/extension/collections/IListExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/pool/EntityPool.h"
#include "framework/runtime/util/RandUtil.h"
#include "framework/tween/catalogue/transform/TransformTweeners.h"
#include "game/core/app/AppManager.h"
#include "game/core/effects/GameEffectAudio.h"
#include "game/core/effects/GameEffectSteps.h"
#include "game/core/level/Level.h"
#include "game/core/view/CameraManager.h"
#include "game/farm/guide/Guide.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

void ItemBase::OnCreated() {
    EntityBase::OnCreated();
    AutoCacheSubClassList(TriggerList);
}

// Creation comes first because it fills `TriggerList`, which the steps' initialisation walks.
// `Active` is set last, so entries are refused until the models, listeners and counters are all
// renewed.
void ItemBase::Init() {
    EnsureCreated();
    InitRenderer();
    CacheComponents();
    GetSceneObject()->SetActive(true);
    if (RendererTrans) RendererTrans->GetSceneObject()->SetActive(true);
    ProcessTrigger([this](const EffectSteps& steps) { InitTriggerList(steps); });

    EffectCounter = 0;
    EffectIntervalTimer = 0;
    Active = true;
}

// `Init` can follow another `Init` with no `DeSpawn` between them, so the models of the last run
// go back to the pool before new ones are spawned.
void ItemBase::InitRenderer() {
    // A level start may have handed the others to somebody else.
    for (const auto& instance : std::exchange(RenderInstanceList, {}))
        if (instance && instance->ActiveSelf() && instance->GetTransform()->Parent() == RendererTrans)
            GamePool()->DeSpawn(instance);

    // A copy, so that the random picks of one run are not added to the authored list for the next.
    List<Ref<SceneObject>> templates = RenderTemplates;
    if (RandRenderCount > 0 && RenderRandomTemplates.Count() >= RandRenderCount)
        templates.AddRange(Extension::IListExtension::Random(RenderRandomTemplates, RandRenderCount));
    for (const auto& model : templates)
        if (model) RenderInstanceList.Add(GamePool()->Spawn(model, RendererTrans));
}

void ItemBase::CacheComponents() {  // NOLINT(bugprone-virtual-near-miss)
    // `GetComponentsInChildren` gives solid colliders too, and those are dropped. The listeners
    // are only cleared here; the typed override fills them again from the colliders left.
    ColliderList = GetComponentsInChildren<Engine::Collider>();
    ColliderList.RemoveAll([](const auto& collider) { return !collider->IsTrigger(); });
    ColliderListeners.Clear();
}

// Does not hide or remove anything: a caller that wants the item gone calls `DeSpawn` afterwards.
// With `AutoRefresh`, each call schedules one return.
void ItemBase::Complete() {
    Active = false;
    if (!AutoRefresh) return;

    // The manager waits for it, because the item's own routines end when it despawns.
    const auto comeBack = [item = Ref<ItemBase>(this)] {
        // The item may have been destroyed during the wait. One that was merely despawned still
        // exists, and `Init` activates its object again.
        if (item) item->Init();
    };
    Extension::ExecuteDelay(App(), comeBack, Util::RandFloat(RefreshTime));
}

// Schedules no return of its own, so an item that should refresh has to go through `Complete`
// first.
void ItemBase::DeSpawn() {
    Active = false;
    if (CurrentLevel()) CurrentLevel()->RemoveItem(this);
    for (const auto& instance : std::exchange(RenderInstanceList, {})) GamePool()->DeSpawn(instance);
    GetSceneObject()->SetActive(false);
}

void ItemBase::OnAuthoringReset() { LayerMask = Engine::LayerMask::Of(Layers::NameToLayer("Player")); }

void ItemBase::InitTriggerList(const EffectSteps& list) {
    for (const auto& step : list)
        if (step) step->Init(this, nullptr);
}

void ItemBase::ExecuteTriggerList(GameEffectTriggerMode mode, Ref<EntityBase> target) {
    ProcessTrigger([&](const EffectSteps& steps) { ExecuteTriggerList(steps, mode, target); });
}

// Runs the steps of one moment in list order. The target may be null, since an exit is reported
// even for a contact that has no target of the item's kind.
void ItemBase::ExecuteTriggerList(const EffectSteps& list, GameEffectTriggerMode mode, Ref<EntityBase> target) {
    for (const auto& step : list) {
        if (!step || step->Mode != mode) continue;
        // The steps belong to the item and serve every contact, so `Other` is set anew before each
        // play.
        step->Other = target;
        step->Play(this, target);
    }
}

// `EffectCounter` grows by one with each effect. With `Count` and an `EffectCount` of 3, the first
// three effects pass and the item is then used up; with an `EffectCount` of 0 it never is.
// `UnLimit` and `Stay` are never used up either.
bool ItemBase::IsUsedUp() const {
    if (EffectMode == ItemEffectMode::Once) return EffectCounter > 0;
    return EffectMode == ItemEffectMode::Count && EffectCount > 0 && EffectCounter >= EffectCount;
}

void ItemBase::Receive(Ref<EntityBase> entering, Ref<EntityBase> holder) {
    // The difference points from the item to the holder, so a second target that enters while the
    // first still holds the item does not turn it away.
    if (FaceToTarget) Velora::Forward(Trans, holder->Position() - Position(), FaceToDuration);
    SwitchCameraFor(entering, EnterCamera, holder);

    if (EnableDock && DockTrans) {
        Velora::Position(entering->Trans, DockTrans->Position(), DockDuration);
        Velora::EulerAngles(entering->Trans, DockTrans->EulerAngles(), DockDuration, Velora::SpaceMode::World,
                            Velora::AngleMode::Clamp360);
        Velora::Scale(entering->Trans, DockTrans->LocalScale(), DockDuration);
    }
    // Hidden until the next `Init`, which shows it again.
    if (DeActiveRender && RendererTrans) RendererTrans->GetSceneObject()->SetActive(false);

    for (const auto& guide : GuideList)
        if (!guide->IsComplete() && guide->CheckShow()) guide->Complete();
}

// `contact` only decides whether the camera may switch, while `followed` is what it then looks at.
// The two differ when a later target enters or leaves while the first one holds the item. A
// contact that is not a player is not held back.
void ItemBase::SwitchCameraFor(Ref<EntityBase> contact, const CameraReference& camera, Ref<EntityBase> followed) {
    const auto player = contact.As<Game::Player>();
    if (!SwitchCamera || !followed || (player && player->IsAI())) return;
    Camera()->Switch(camera.Camera, followed->RendererTrans);
}

// Runs after the effect, so the counter already includes this entry: with `Once` it has gone from
// 0 to 1, and the item completes on its first accepted entry.
void ItemBase::AfterEnter() {
    if (DeSpawnMode == ItemDeSpawnMode::None) {
        if (IsUsedUp()) Complete();
    } else if (DeSpawnMode == ItemDeSpawnMode::Effect || !Active) {
        // Also reached in the mode `Exit` when something during the entry has made the item
        // inactive: it then goes at once instead of waiting for the contact to leave. `Complete`
        // comes first because it schedules the refresh.
        Complete();
        DeSpawn();
    }
}

void ItemBase::RefreshGuides() {
    for (const auto& guide : GuideList) guide->Refresh();
}

void ItemBase::Describe(TypeBuilder<ItemBase>& type) {
    type.Base<EntityBase>()
        .Field("LayerMask", &ItemBase::LayerMask)
        .Field("DeSpawnMode", &ItemBase::DeSpawnMode)
        .Field("EffectMode", &ItemBase::EffectMode)
        .Field("EffectCount", &ItemBase::EffectCount)
        .Field("EffectInterval", &ItemBase::EffectInterval)
        .Field("RenderTemplates", &ItemBase::RenderTemplates)
        .Field("RenderRandomTemplates", &ItemBase::RenderRandomTemplates)
        .Field("RandRenderCount", &ItemBase::RandRenderCount)
        .Field("DeActiveRender", &ItemBase::DeActiveRender)
        .Field("ActiveObjectList", &ItemBase::ActiveObjectList)
        .Field("ActiveItemList", &ItemBase::ActiveItemList)
        .Field("FxList", &ItemBase::FxList)
        .Field("GameEffectList", &ItemBase::GameEffectList)
        .Field("TweenPlayerList", &ItemBase::TweenPlayerList)
        .Field("AnimatorList", &ItemBase::AnimatorList)
        .Field("AudioList", &ItemBase::AudioList)
        .Field("VibrationList", &ItemBase::VibrationList)
        .Field("AutoRefresh", &ItemBase::AutoRefresh)
        .Field("RefreshTime", &ItemBase::RefreshTime)
        .Field("ClearTrigger", &ItemBase::ClearTrigger)
        .Field("FaceToTarget", &ItemBase::FaceToTarget)
        .Field("FaceToDuration", &ItemBase::FaceToDuration)
        .Field("SwitchCamera", &ItemBase::SwitchCamera)
        .Field("EnterCamera", &ItemBase::EnterCamera)
        .Field("ExitCamera", &ItemBase::ExitCamera)
        .Field("EnableDock", &ItemBase::EnableDock)
        .Field("DockTrans", &ItemBase::DockTrans)
        .Field("DockDuration", &ItemBase::DockDuration)
        .Field("GuideList", &ItemBase::GuideList)
        .Field("CallbackList", &ItemBase::CallbackList)
        .Method("Init", &ItemBase::Init)
        .Method("Complete", &ItemBase::Complete)
        .Method("DeSpawn", &ItemBase::DeSpawn);
}

}  // namespace Tavo::Game
