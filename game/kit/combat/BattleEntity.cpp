/*
 * Runs a unit's fight as one endless routine that polls its state frame by frame. Init resets the
 * unit and starts the routine, which idles through frames until EnableBattle sets Active. It then
 * picks a Target, calls MoveFunc until that reports attack range, and strikes whenever
 * _attackTimer has reached the interval. A blow calls Damage on the target, whose own hit points
 * and handler take it from there; at 0 Die starts a second routine that returns the unit to the
 * pool.
 */
#include "game/kit/combat/BattleEntity.h"

#include "engine/animation/animator/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/routines/Waits.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "framework/runtime/pool/EntityPool.h"

namespace Tavo::Game {

void BattleEntity::OnCreated() {
    EntityBase::OnCreated();
    AnimatorHandler = this;
    // Bound at creation and left alone by Init, so a game's replacement must be set after this and
    // then survives later calls of Init.
    FindTargetFunc = {this, &BattleEntity::FindTargetDefault};
    MoveFunc = {this, &BattleEntity::MoveDefault};
}

void BattleEntity::CacheComponent() {
    EntityBase::CacheComponent();
    // The battle animator hides the described member of that name, so the engine's animator is looked up here.
    EntityBase::Animator = GetComponentInChildren<Engine::Animator>();
}

void BattleEntity::Init(const BattleProperty& property, Ref<IBattleHandler> battleHandler,
                        Ref<EntityBase> animatorHandler) {
    SetProperty(property);
    BattleHandler = battleHandler;
    AnimatorHandler = animatorHandler;
    HpRuntime = Property.Hp;
    Active = false;
    // Reads the AnimatorHandler stored above and falls back to this unit when it is null, so it
    // must come after that assignment and before the first Play.
    Animator.Init(this);
    Equipment.Init(this);
    Animator.Play(Animator.IdleClip);
    // A unit initialised again while it is still about would otherwise fight in two routines at once.
    if (_battleRoutine) StopRoutine(_battleRoutine);
    _battleRoutine = StartRoutine(BattleCo());
}

void BattleEntity::SetProperty(const BattleProperty& property) {
    BaseProperty.Copy(property);
    // Pieces still on the equipment list stop counting here until the next RefreshProperty adds
    // them again.
    Property.Copy(BaseProperty);
}

void BattleEntity::EnableBattle() {
    Active = true;
    if (NavMeshAgent) NavMeshAgent->SetEnabled(true);
}

void BattleEntity::DisableBattle() {
    // The routine looks at this flag only between attacks: a blow already begun still waits out
    // its animation. Target is kept, so enabling again resumes with the same one.
    Active = false;
    if (NavMeshAgent) NavMeshAgent->SetEnabled(false);
}

Ref<BattleEntity> BattleEntity::FindTargetDefault() {
    // List order is the priority; neither distance nor SearchRange is looked at. With nobody alive
    // the result is null, and the routine asks again next frame.
    for (const Ref<BattleEntity>& unit : TargetList)
        if (unit && unit->HpRuntime > 0) return unit;
    return nullptr;
}

bool BattleEntity::MoveDefault(float deltaTime) {
    if (IsDie()) return false;

    // Sizes are radii, so two units of size 1 with an AttackRange of 1 stop with their centres 3
    // apart. Target must be set, which BattleCo checks before it calls.
    const float stopDistance = Property.Size + Target->Property.Size + Property.AttackRange;
    const Vector3 toTarget = Target->Position() - Position();
    if (toTarget.Magnitude() <= stopDistance) return true;

    Animator.Play(Animator.RunClip);
    if (NavMeshAgent) {
        NavMoveTo(Target->Position(), Property.RunSpeed, stopDistance);
        return false;
    }

    const Vector3 direction = toTarget.Normalized();
    // The share of the remaining turn made this frame: a RotateSpeed of 10 over 0.02 seconds gives
    // a fifth, and from 0.1 seconds on the unit faces the target at once.
    const float turn = Mathf::Clamp01(Property.RotateSpeed * deltaTime);
    const Vector3 forward = Forward() + (Vector3(direction.X, 0, direction.Z) - Forward()) * turn;
    // Blending halfway between opposite directions cancels to zero, which is no facing, so the old
    // one is kept for that frame.
    if (forward.Normalized() != Vector3::Zero()) SetForward(forward);
    // The step follows the unit's own facing, not the line to the target, so it walks a curve
    // while it is still turning.
    SetPosition(Position() + Forward() * Property.RunSpeed * deltaTime);
    return false;
}

void BattleEntity::Attack() { Animator.Play(Animator.AttackClip); }

bool BattleEntity::Attack(Ref<BattleEntity> target) {
    Attack();
    // The attacker's handler decides here, after the clip has started. Damage below lands at once,
    // at the start of the animation.
    if (!target || (BattleHandler && !BattleHandler->OnBeforeAttack(target))) return false;
    target->Damage(this, Property.Power);
    return true;
}

void BattleEntity::Damage(Ref<BattleEntity> other, int power) {
    if (IsDie()) return;
    HpRuntime -= power;
    // This is the struck unit's handler, and it hears the full power: with 5 points left and a
    // power of 8 it is told 8 while HpRuntime reads -3. The death check comes afterwards, so
    // points restored in OnHit can still prevent the death.
    if (BattleHandler) BattleHandler->OnHit(other, power);
    if (HpRuntime > 0) return;
    HpRuntime = 0;
    Die();
}

void BattleEntity::Die() {
    if (HpRuntime <= 0) HpRuntime = 0;
    Animator.Play(Animator.DieClip);
    if (BattleHandler) BattleHandler->OnDie();
    if (NavMeshAgent && NavMeshAgent->Enabled()) {
        NavMeshAgent->IsStopped = true;
        NavMeshAgent->SetEnabled(false);
    }
    // A routine of its own, because BattleCo merely passes frames once the unit is dead.
    StartRoutine(DeSpawnAfterDeath());
}

Routine BattleEntity::DeSpawnAfterDeath() {
    co_await Async::YieldBuilder::WaitForSecondsUserTime(Animator.DieDuration, {this, &BattleEntity::DeltaTime});
    GamePool()->DeSpawn(GetSceneObject());
}

Routine BattleEntity::BattleCo() {
    const auto scaledWait = [this](float seconds) {
        return Async::YieldBuilder::WaitForSecondsUserTime(seconds, {this, &BattleEntity::DeltaTime});
    };
    while (true) {
        if (!IsGaming() || !Active || IsDie()) {
            co_await NextFrame{};
            continue;
        }
        if (!Target) {
            if (!Animator.IsIdle()) Animator.Play(Animator.IdleClip);
            Target = FindTargetFunc();
            // Starts the timer full, so the first blow falls on the first frame in range instead
            // of an interval later.
            _attackTimer = Property.AttackInterval;
            co_await NextFrame{};
            continue;
        }
        // MoveFunc may be a game's own and may clear Target, which is dereferenced below. The
        // attack timer stands still while the unit is out of range.
        if (!MoveFunc(DeltaTime()) || !Target) {
            co_await NextFrame{};
            continue;
        }

        _attackTimer += DeltaTime();
        if (_attackTimer < Property.AttackInterval) {
            if (Target->IsDie()) Target = nullptr;
            co_await NextFrame{};
            continue;
        }

        _attackTimer = 0;
        const bool attacked = Attack(Target);
        co_await scaledWait(Animator.AttackDuration);
        // Counts the animation as part of the interval: with a duration of 1 and an interval of 2
        // the timer resumes at 1, so blows start about 2 seconds apart.
        _attackTimer += Animator.AttackDuration;
        // When the animation fills the whole interval the next blow is already due, and an idle
        // clip would only flash up in between.
        if (Animator.AttackDuration < Property.AttackInterval) Animator.Play(Animator.IdleClip);
        // Comes before a dead target is dropped, so the handler still receives the unit that was
        // struck.
        if (attacked && BattleHandler) BattleHandler->OnAfterAttack(Target);
        if (Target && Target->IsDie()) Target = nullptr;
        co_await NextFrame{};
    }
}

void BattleEntity::Describe(TypeBuilder<BattleEntity>& type) {
    type.Base<EntityBase>()
        .Field("Property", &BattleEntity::Property)
        .Field("Animator", &BattleEntity::Animator)
        .Field("Equipment", &BattleEntity::Equipment)
        .Field("BaseProperty", &BattleEntity::BaseProperty)
        .Method("EnableBattle", &BattleEntity::EnableBattle)
        .Method("DisableBattle", &BattleEntity::DisableBattle);
}

}  // namespace Tavo::Game
