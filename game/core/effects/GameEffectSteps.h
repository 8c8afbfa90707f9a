#pragma once

#include <string>

#include "engine/platform/system/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/events/AuthoredEvent.h"
#include "game/core/effects/GameEffectBase.h"

namespace Tavo::inline Engine {
class Animator;
}  // namespace Tavo::inline Engine

namespace Tavo::Velora {
class VeloraPlayer;
}

namespace Tavo::Game {

class GameEffect;
class ItemBase;

/// Switches an object or a script on or off. Until it plays, the target is the other way.
class GameEffectActive : public GameEffectBase {
public:
    Ref<SceneNode> Target;
    bool Active = true;

    void Init(Ref<EntityBase> entity, Ref<EntityBase> other = nullptr) override;
    void PlayImpl(Ref<EntityBase>, Ref<EntityBase>) override { SetTargetState(Active); }
    virtual void SetTargetState(bool active);

    static void Describe(TypeBuilder<GameEffectActive>& type);
};

/// Plays an animation through the nearest entity at or above the animator.
class GameEffectAnimator : public GameEffectBase {
public:
    Ref<Engine::Animator> Animator;
    std::string Clip;
    /// Played by `Init`.
    std::string Default;
    Ref<EntityBase> ParentEntity;

    void Init(Ref<EntityBase> entity, Ref<EntityBase> other = nullptr) override;
    void PlayImpl(Ref<EntityBase>, Ref<EntityBase>) override { PlayClip(Clip); }
    float GetDuration() const override;
    virtual void PlayClip(const std::string& clip);

    static void Describe(TypeBuilder<GameEffectAnimator>& type);
};

class GameEffectCallback : public GameEffectBase {
public:
    AuthoredEvent<> Event;

    void PlayImpl(Ref<EntityBase>, Ref<EntityBase>) override { Event.Invoke(); }

    static void Describe(TypeBuilder<GameEffectCallback>& type);
};

/// Where particles appear: on the playing entity, on the other one, or where the playing one is but under the level.
enum class GameEffectTargetMode { Self, Other, Scene };
TAVO_ENUM(GameEffectTargetMode, Self, Other, Scene)

/// Spawns particle effects.
class GameEffectFx : public GameEffectBase {
public:
    GameEffectTargetMode Target = GameEffectTargetMode::Self;
    /// One of the templates, in place of all.
    bool Rand = false;
    List<Ref<SceneObject>> FxList;

    void PlayImpl(Ref<EntityBase> entity, Ref<EntityBase> other) override;
    float GetDuration() const override;

    static void Describe(TypeBuilder<GameEffectFx>& type);

private:
    void Spawn(EntityBase& spawner, Ref<Transform> parent, Vector3 position) const;
};

enum class GameEffectItemOperateMode { Enable, Disable };
TAVO_ENUM(GameEffectItemOperateMode, Enable, Disable)

/// Lets a trigger item take part, or stops it.
class GameEffectItem : public GameEffectBase {
public:
    Ref<ItemBase> Target;
    GameEffectItemOperateMode Operate = GameEffectItemOperateMode::Enable;

    void PlayImpl(Ref<EntityBase> entity, Ref<EntityBase> other) override;

    static void Describe(TypeBuilder<GameEffectItem>& type);
};

class GameEffectSubEffect : public GameEffectBase {
public:
    Ref<GameEffect> Effect;

    void PlayImpl(Ref<EntityBase> entity, Ref<EntityBase> other) override;
    /// An effect that has not been created yet counts as taking no time.
    float GetDuration() const override;

    static void Describe(TypeBuilder<GameEffectSubEffect>& type);
};

class GameEffectTweenPlayer : public GameEffectBase {
public:
    Ref<Velora::VeloraPlayer> Tween;

    void PlayImpl(Ref<EntityBase> entity, Ref<EntityBase> other) override;
    float GetDuration() const override;

    static void Describe(TypeBuilder<GameEffectTweenPlayer>& type);
};

class GameEffectVibration : public GameEffectBase {
public:
    HapticKind Type = HapticKind::Selection;

    void PlayImpl(Ref<EntityBase> entity, Ref<EntityBase> other) override;

    static void Describe(TypeBuilder<GameEffectVibration>& type);
};

}  // namespace Tavo::Game
