#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/maths/Color.h"
#include "engine/platform/system/Haptics.h"
#include "engine/scene/frame/Application.h"
#include "framework/runtime/events/EventAttributes.h"
#include "framework/runtime/events/ScriptListener.h"
#include "framework/runtime/events/Sirrel.h"
#include "game/core/app/GameEvent.h"
#include "game/core/entity/TransformAccessors.h"
#include "game/core/entity/WiringAttributes.h"

namespace Tavo::inline Engine {
class Animator;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class MaterialPropertyBlock;
class NavMeshAgent;
class RectTransform;
class Renderer;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace Tavo::inline Engine

namespace Tavo::Particle {
class ParticleSpawner;
}

namespace Tavo::Pool {
class EntityPool;
}

namespace Tavo::UI {
class UIEventListener;
class UIEventPass;
}  // namespace Tavo::UI

namespace Tavo::Game {

class AppManager;
class CameraManager;
class GameState;
class LayerManager;
class Level;
class LevelManager;
class LevelSaveInfo;
class Player;
class SaveManager;
class UIController;
class UpgradeManager;

using Events::ListenAttribute;

/// One line of an authoring tool's drop-down.
struct DropdownItem {
    std::string Label;
    std::string Value;

    bool operator==(const DropdownItem&) const = default;
};

/// The base of nearly every component of the game. It wires its described members, listens to the event bus while it
/// is enabled, and is one call away from the managers, pools and settings. An override of a step calls the base first.
///
/// Several members are named like types, so inside an entity write `Game::Player` and `Engine::Camera`.
class EntityBase : public Events::ScriptListener, public TransformAccessors {
public:
    /// Slows or stops every entity that counts in `DeltaTime`.
    static inline float GlobalScale = 1;
    float SelfScale = 1;

    /// The visual part: the first object here or below whose name contains "Renderer", or else the entity's own.
    Ref<Transform> RendererTrans;

    // The first of each on the object or its active descendants, as of the creation step.
    Ref<Engine::Rigidbody> Rigidbody;
    Ref<Engine::Collider> Collider;
    Ref<Engine::NavMeshAgent> NavMeshAgent;
    Ref<Engine::Animator> Animator;
    Ref<Engine::Renderer> Renderer;
    Ref<Engine::SkinnedMeshRenderer> SkinnedMeshRenderer;

    // Those of the object itself.
    Ref<RectTransform> Rect;
    Ref<Engine::Canvas> Canvas;
    Ref<Engine::CanvasGroup> CanvasGroup;

    /// The name last played, or the authored one that `CacheAnimator` starts with.
    std::string CurrentAnimationClip;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTeardown() override;

    // The game.

    static Ref<AppManager> App();
    static Ref<LevelManager> Level();
    static Ref<SaveManager> Save();
    static Ref<UIController> UI();
    static Ref<UpgradeManager> Upgrade();
    static Ref<CameraManager> Camera();
    static Ref<LayerManager> Layer();

    static Ref<GameState> State();
    /// Null before the first level start.
    static Ref<Game::Level> CurrentLevel();
    /// Throws before the first level start.
    static Shared<LevelSaveInfo> CurrentLevelInfo();
    static Ref<Game::Player> Player();
    static List<Ref<Game::Player>>& PlayerList();
    static bool IsGaming();

    // The pools are null once the pool manager is gone.
    static Shared<Pool::EntityPool> GamePool();
    static Shared<Pool::EntityPool> UIPool();
    static Shared<Pool::EntityPool> AppPool();
    static Shared<Pool::EntityPool> EffectPool();

    /// A fresh copy on every call; `TSetting::Ins()` is the shared one.
    template <class TSetting>
    static Shared<TSetting> GetSetting() {
        return TSetting::Load();
    }

    static void Dispatch(const auto& event, const auto&... args) { Events::Sirrel::Dispatch(event, args...); }
    static void DispatchTo(const auto& event, const auto& targetOrPredicate, const auto&... args) {
        Events::Sirrel::DispatchTo(event, targetOrPredicate, args...);
    }
    static void DispatchGroup(const auto& event, const Engine::Value& group, const auto&... args) {
        Events::Sirrel::DispatchGroup(event, group, args...);
    }

    static void Vibrate(HapticKind kind);

    // The engine's time steps, times SelfScale and GlobalScale.

    virtual float DeltaTime() const;
    virtual float UnscaledDeltaTime() const;
    virtual float FixedDeltaTime() const;

    // Particle effects, from the effect pool, which they return to by themselves. A null template gives null.

    virtual Ref<Particle::ParticleSpawner> SpawnFx(Ref<SceneObject> fxTemplate);
    /// At the parent's position; a null parent stands for `RendererTrans`.
    virtual Ref<Particle::ParticleSpawner> SpawnFx(Ref<SceneObject> fxTemplate, Ref<Transform> parent);
    /// At a world position. The shorter forms end here.
    virtual Ref<Particle::ParticleSpawner> SpawnFx(Ref<SceneObject> fxTemplate, Ref<Transform> parent,
                                                   Vector3 position);
    /// At an anchored position.
    virtual Ref<Particle::ParticleSpawner> SpawnUiFx(Ref<SceneObject> fxTemplate, Ref<RectTransform> parent,
                                                     Vector3 position = {});

    // Log lines, after the object's name.

    virtual std::string LogPrefix() const;
    virtual Color LogColor() const;
    virtual Color WarningColor() const;
    virtual Color ErrorColor() const;

    void Log(std::string_view text) const;
    /// Each item in a colour of its own: `Log({"Coins", coins})`.
    void Log(std::initializer_list<Engine::Value> items) const;
    void Warning(std::string_view text) const;
    void Error(std::string_view text) const;
    void Log(std::same_as<bool> auto condition, std::string_view text) const {
        if (condition) Log(text);
    }
    void Warning(std::same_as<bool> auto condition, std::string_view text) const {
        if (condition) Warning(text);
    }
    void Error(std::same_as<bool> auto condition, std::string_view text) const {
        if (condition) Error(text);
    }

    /// Runs the action; what it throws is logged after the message, and goes no further.
    void TryCatch(const Action& action, std::string_view message = {}) const;
    /// Runs the action, and logs the key and the seconds that it took.
    void Test(std::string_view key, const Action& action) const;
    void Test(const Action& action) const { Test("Test", action); }

    // The hierarchy.

    Ref<Transform> Parent() const { return Trans->Parent(); }
    /// Keeps the place in the world. Ignored while the entity is inactive.
    void SetParent(Ref<Transform> parent);
    void SetParentToLevel();
    void ClearParent() { SetParent(nullptr); }
    /// A child by name or path. A missing one is made, at the world's origin.
    Ref<Transform> GetChildTrans(const std::string& name);

    // Cameras and the screen.

    static Ref<Engine::Camera> MainCamera();
    static Ref<Engine::Camera> UICamera();
    void CameraFollowThis();
    void CameraLookAtThis();
    void CameraFollowAndLookAtThis();
    bool IsInView() const;
    /// Whether any of the renderer's bounds lie in the view.
    bool IsVisibleInMainCamera() const;

    /// The point of the interface's root rectangle that covers a point of the world.
    static Vector3 WorldToUIAnchoredPosition(Vector3 world);
    Vector3 WorldToUIAnchoredPosition() const { return WorldToUIAnchoredPosition(Position()); }
    /// The same point as a position in the interface's own world.
    static Vector3 WorldToUIPosition(Vector3 world);
    Vector3 WorldToUIPosition() const { return WorldToUIPosition(Position()); }
    /// For an interface entity: the point that it covers, at the depth `-deepZ` from the main camera.
    Vector3 UIToWorldPosition(float deepZ) const;
    static Vector3 MouseToWorldPosition(Vector3 screen, float cameraZ);
    static Vector3 MouseToWorldPosition(float cameraZ);

    // The pointer. The two forwarders are added to the object on first use.

    Ref<Tavo::UI::UIEventListener> UIListener();
    Ref<Tavo::UI::UIEventPass> UIEventPass();
    static bool IsPointerOverUiObject();

    // Animation. Without an animator these do nothing.

    void CacheAnimator();
    /// Clears every bool parameter, and forgets what was last played.
    void InitAnimatorParameters();
    /// Releases the bool or trigger of the last play, then sets the bool or trigger of this name, or else plays its
    /// clip. `immediately` considers only the clip.
    void Play(const std::string& animationClipName, bool immediately = false);
    void FadeLayerWeight(const std::string& layerName, float weight, float duration);
    /// Plays, and fades the layer of the same name in for the length of its state.
    void PlayWithLayer(const std::string& animationClipName, float fadeWeightDuration);
    float GetNormalizeTime() const;
    void SetNormalizedTime(float normalizedProgress);

    // Navigation. Without an agent these do nothing.

    bool IsNavMeshMoving() const;
    void NavMoveTo(Vector3 position, float speed, float stopDistance, Action onDone = {});

    /// One block for each renderer and material index, first filled from the renderer and then kept for the run.
    static Shared<MaterialPropertyBlock> GetMaterialPropertyBlock(Ref<Engine::Renderer> renderer,
                                                                  int materialIndex = 0);

    // Reflection. What is found out about a class is kept for the run.

    template <class TMember>
    using WiredMembers = Dictionary<const TMember*, List<EntityPropertyAttribute*>>;
    /// Each member that has wiring attributes, with those of them that are for this moment; null when there is none.
    static const WiredMembers<PropertyInfo>* GetPropertyAttributeList(const Engine::Type& type,
                                                                      EntityPropertyMode mode);
    static const WiredMembers<FieldInfo>* GetFieldAttributeList(const Engine::Type& type, EntityPropertyMode mode);
    /// Runs the wiring attributes of that moment, those of properties first.
    virtual void ProcessEntityPropertyAttribute(EntityPropertyMode mode);

    /// Appends what the stored fields hold whose class, or whose items' class, derives from T; T itself does not count.
    template <class T>
    void AutoCacheSubClassList(List<Shared<T>>& list) {
        for (const Engine::Value& value : StoredValuesDerivedFrom(TypeOf<T>())) list.Add(value.As<Shared<T>>());
    }

    /// The types of the members to offer; all without it.
    using TypeFilter = std::optional<List<const Engine::Type*>>;
    // Public members for an authoring tool to pick from. Each list starts with "<None>".
    static List<DropdownItem> GetFiledDropdownListByType(const Engine::Type* type, const TypeFilter& filterTypes = {});
    static List<DropdownItem> GetPropertyDropdownListByType(const Engine::Type* type,
                                                            const TypeFilter& filterTypes = {});
    static List<DropdownItem> GetFiledAndPropertyDropdownListByType(const Engine::Type* type,
                                                                    const TypeFilter& filterTypes = {});
    List<DropdownItem> GetFiledDropdownList(const TypeFilter& filterTypes = {}) const;
    List<DropdownItem> GetPropertyDropdownList(const TypeFilter& filterTypes = {}) const;
    List<DropdownItem> GetFiledAndPropertyDropdownList(const TypeFilter& filterTypes = {}) const;

    /// Ends the creation step, after the wiring.
    virtual void CacheComponent();
    virtual void CacheRendererComponent();

    static void Describe(TypeBuilder<EntityBase>& type);

protected:
    virtual bool EnableCreatedProcessEntityProperty() const { return true; }
    virtual bool EnableEnableProcessEntityProperty() const { return true; }
    virtual bool EnableDisableProcessEntityProperty() const { return true; }
    virtual bool EnableDestroyProcessEntityProperty() const { return true; }

    /// Whether members that carry SubPoolInstanceAttribute go back to the game pool on disabling.
    virtual bool SupportSubPoolInstance() const { return false; }
    virtual void CacheSubPoolInstance();
    virtual void DeSpawnSubPoolInstance();

    /// The first active one in the scene, or else a new one on an object of its own that outlives the scene.
    static Ref<Component> FindOrCreate(const Engine::Type& type);

private:
    List<Engine::Value> StoredValuesDerivedFrom(const Engine::Type& base);

    Dictionary<std::string, Ref<Transform>> _childTransDic;
    std::string _lastAnimationClipName;
    Ref<Tavo::UI::UIEventListener> _uiEventListener;
    Ref<Tavo::UI::UIEventPass> _uiEventPass;
};

/// The base of an entity that exists once. One that is created later takes the place of the earlier, which lives on.
template <class T>
class EntityBaseOf : public EntityBase {
public:
    /// Found in the scene, or else made. Null only when it is gone and the application is quitting.
    static Ref<T> Ins() {
        if (!Instance && !ApplicationIsQuitting()) Instance = FindOrCreate(TypeOf<T>()).template As<T>();
        return Instance;
    }

    void OnCreated() override {
        EntityBase::OnCreated();
        Instance = static_cast<T*>(this);
    }

private:
    /// Not before the quit save, which needs the managers.
    static bool ApplicationIsQuitting() { return Application::IsTearingDown(); }

    static inline Ref<T> Instance;
};

/// For an object that needs only what every entity can do.
class EmptyEntity : public EntityBase {};

}  // namespace Tavo::Game
