#pragma once

#include "engine/scene/routines/Routine.h"
#include "game/core/entity/EntityBase.h"
#include "game/kit/combat/BattleAnimator.h"
#include "game/kit/combat/BattleEquipment.h"
#include "game/kit/combat/BattleProperty.h"
#include "game/kit/combat/IBattleHandler.h"

namespace Tavo::Game {

/// A unit of an auto battle: once enabled, and while the game is played, it finds a target, walks up to it and
/// attacks it every `AttackInterval` seconds until one of them dies. A dead unit returns to the game pool after its
/// die animation; `Init` makes it fight again.
///
/// A game replaces `FindTargetFunc` and `MoveFunc` to search and walk its own way.
class BattleEntity : public EntityBase {
public:
    BattleProperty Property;  ///< `BaseProperty` plus the equipment.
    BattleAnimator Animator;
    BattleEquipment Equipment;
    BattleProperty BaseProperty{true};
    bool Active = false;
    int HpRuntime = 0;
    Ref<EntityBase> AnimatorHandler;  ///< Whose animator plays the battle's animations.
    Ref<BattleEntity> Target;
    List<Ref<BattleEntity>> TargetList;  ///< For the default search.
    Delegate<Ref<BattleEntity>()> FindTargetFunc;
    /// Makes a step toward the target, and answers whether it is in attack range.
    Delegate<bool(float)> MoveFunc;
    Ref<IBattleHandler> BattleHandler;

    /// Divides as floats, so a unit with no hit points gives infinity or not-a-number.
    float HpProgress() const { return static_cast<float>(HpRuntime) / static_cast<float>(Property.Hp); }
    bool IsAlive() const { return HpRuntime > 0; }
    bool IsDie() const { return HpRuntime <= 0; }

    void OnCreated() override;
    void CacheComponent() override;

    /// Full of hit points and idle, and inactive until `EnableBattle`. It restarts the battle routine.
    virtual void Init(const BattleProperty& property, Ref<IBattleHandler> battleHandler,
                      Ref<EntityBase> animatorHandler);
    virtual Routine BattleCo();

    /// The base values, and the current ones without equipment.
    void SetProperty(const BattleProperty& property);
    void EnableBattle();
    void DisableBattle();

    /// The first living unit of `TargetList`.
    Ref<BattleEntity> FindTargetDefault();
    /// Turns toward the target and runs, straight or by navigation agent, until the bodies are `AttackRange` apart.
    bool MoveDefault(float deltaTime);

    /// Only the animation.
    void Attack();
    /// Whether the blow was struck: the handler may call it off.
    bool Attack(Ref<BattleEntity> target);
    /// Ignored once dead.
    void Damage(Ref<BattleEntity> other, int power);
    void Die();

    static void Describe(TypeBuilder<BattleEntity>& type);

private:
    Routine DeSpawnAfterDeath();

    RoutineHandle _battleRoutine;
    float _attackTimer = 0;
};

}  // namespace Tavo::Game
