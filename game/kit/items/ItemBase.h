#pragma once

#include "engine/base/maths/LayerMask.h"
#include "game/core/effects/GameEffectBase.h"
#include "game/core/entity/EntityBase.h"
#include "game/core/view/CameraReference.h"

namespace Tavo::Physical {
struct ColliderListener;
}  // namespace Tavo::Physical

namespace Tavo::Game {

class GameEffectActive;
class GameEffectAnimator;
class GameEffectAudio;
class GameEffectCallback;
class GameEffectFx;
class GameEffectItem;
class GameEffectSubEffect;
class GameEffectTweenPlayer;
class GameEffectVibration;
class Guide;

enum class ItemEffectMode {
    Once = 0,
    UnLimit = 1,
    Count = 2,
    Stay = 3,  ///< On entry, and again at each interval while the contact lasts.
};
TAVO_ENUM(ItemEffectMode, Once, UnLimit, Count, Stay)

enum class ItemDeSpawnMode {
    None = 0,    ///< It stays, and completes when its effects are used up.
    Effect = 1,  ///< After the first accepted entry, whatever the effect mode.
    Exit = 2,    ///< When any contact leaves.
};
TAVO_ENUM(ItemDeSpawnMode, None, Effect, Exit)

/// Something in a level that acts on whoever enters its trigger colliders. Items derive from ItemBaseOf, which adds
/// the kind of target.
class ItemBase : public EntityBase {
public:
    using EffectSteps = List<Shared<GameEffectBase>>;

    Engine::LayerMask LayerMask;  ///< While it is empty, no contact is seen.
    ItemDeSpawnMode DeSpawnMode = ItemDeSpawnMode::Effect;
    ItemEffectMode EffectMode = ItemEffectMode::Once;
    int EffectCount = 1;       ///< 0 or less is no limit.
    float EffectInterval = 1;  ///< 0 or less is every physics step.

    List<Ref<SceneObject>> RenderTemplates;
    List<Ref<SceneObject>> RenderRandomTemplates;
    int RandRenderCount = 1;      ///< How many of the random templates are shown; none if there are fewer.
    bool DeActiveRender = false;  ///< Hides the model on entry.

    // Each step runs at the moment that its `Mode` names.
    List<Shared<GameEffectActive>> ActiveObjectList;
    List<Shared<GameEffectItem>> ActiveItemList;
    List<Shared<GameEffectFx>> FxList;
    List<Shared<GameEffectSubEffect>> GameEffectList;
    List<Shared<GameEffectTweenPlayer>> TweenPlayerList;
    List<Shared<GameEffectAnimator>> AnimatorList;
    List<Shared<GameEffectAudio>> AudioList;
    List<Shared<GameEffectVibration>> VibrationList;

    bool AutoRefresh = false;  ///< Comes back after completing, within this range of seconds.
    Vector2 RefreshTime{1, 2};
    bool ClearTrigger = true;  ///< Takes its colliders' listeners for itself alone.
    bool FaceToTarget = false;
    float FaceToDuration = 0.5f;
    bool SwitchCamera = false;  ///< Not for players that the computer steers.
    CameraReference EnterCamera;
    CameraReference ExitCamera;
    bool EnableDock = false;  ///< Draws the target into the place, rotation and scale of `DockTrans`.
    Ref<Transform> DockTrans;
    float DockDuration = 0.5f;
    List<Ref<Guide>> GuideList;  ///< Entering completes those that are due.
    List<Shared<GameEffectCallback>> CallbackList;

    List<Ref<Engine::Collider>> ColliderList;
    List<Ref<Physical::ColliderListener>> ColliderListeners;
    bool Active = false;  ///< Entries are refused while it is not.
    List<Ref<SceneObject>> RenderInstanceList;
    List<Ref<ItemBase>> SubItems;
    int EffectCounter = 0;
    float EffectIntervalTimer = 0;
    EffectSteps TriggerList;  ///< The steps of all the lists, gathered at creation.

    void OnCreated() override;

    /// An ItemBaseOf answers its own kind of target, whatever is set.
    virtual const Engine::Type* TargetType() const { return _targetType; }
    virtual void SetTargetType(const Engine::Type* type) { _targetType = type; }

    /// Activates the item and makes it as new. It may be called any number of times.
    virtual void Init();
    virtual void InitRenderer();
    // Not the entity's CacheComponent, which runs once on creation: this gathers the trigger colliders on every Init.
    virtual void CacheComponents();  // NOLINT(bugprone-virtual-near-miss)
    /// Takes no more entries, until a refresh.
    virtual void Complete();
    /// Leaves the level's lists and deactivates the object, which stays in the scene for a later `Init`.
    virtual void DeSpawn();
    /// Called after an initialiser has changed one of its fields.
    virtual void Refresh() {}
    virtual void OnAuthoringReset();

    virtual void ProcessTrigger(const Delegate<void(const EffectSteps&)>& action) { action(TriggerList); }
    virtual void InitTriggerList(const EffectSteps& list);
    virtual void ExecuteTriggerList(GameEffectTriggerMode mode, Ref<EntityBase> target);
    virtual void ExecuteTriggerList(const EffectSteps& list, GameEffectTriggerMode mode, Ref<EntityBase> target);

    static void Describe(TypeBuilder<ItemBase>& type);

protected:
    bool IsUsedUp() const;
    /// Turns to `holder`, the target that came first, and docks `entering`.
    void Receive(Ref<EntityBase> entering, Ref<EntityBase> holder);
    void SwitchCameraFor(Ref<EntityBase> contact, const CameraReference& camera, Ref<EntityBase> followed);
    /// Completes or despawns after an accepted entry, as the modes say.
    virtual void AfterEnter();
    /// Counts a step of staying on a clock of the caller's, and gives the number of intervals that it brings due: for
    /// work that keeps the item's interval apart from its effects.
    int CountStay(float& timer) const;
    void RefreshGuides();

private:
    const Engine::Type* _targetType = nullptr;
};

}  // namespace Tavo::Game
