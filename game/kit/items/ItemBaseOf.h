#pragma once

#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/runtime/physics/ContactListeners.h"
#include "game/core/app/Conditions.h"
#include "game/kit/items/ItemBase.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

/// An item for targets that have a TTarget, which is an entity class, on the touching collider's object or above it.
///
/// An error in a contact's hooks is logged and goes no further.
template <class TTarget>
class ItemBaseOf : public ItemBase {
public:
    List<Shared<ConditionBase>> Conditions;  ///< An entry must pass all of those that are about a TTarget.
    Ref<TTarget> Target;                     ///< The first to have entered, even if refused. Any exit clears it.

    const Engine::Type* TargetType() const override { return &TypeOf<TTarget>(); }
    /// For authors: the classes to choose conditions from.
    static List<const Engine::Type*> GetConditionTypes();

    void Init() override;
    void CacheComponents() override;

    virtual void OnEnter(Ref<TTarget> target);
    /// Only counts in the effect mode `Stay`, and then asks neither whether the item is active nor its conditions.
    virtual void OnStay(Ref<TTarget> target);
    virtual void OnExit(Ref<TTarget> target);

    static void Describe(TypeBuilder<ItemBaseOf>& type) {
        type.template Base<ItemBase>().Field("Conditions", &ItemBaseOf::Conditions);
    }

protected:
    /// False refuses the entry.
    virtual bool BeforeEnter(Ref<TTarget> target);
    virtual void OnTargetEnter([[maybe_unused]] Ref<TTarget> target) {}
    virtual void OnEffect(Ref<TTarget> target);
    virtual void BeforeEffect([[maybe_unused]] Ref<TTarget> target) { ++EffectCounter; }
    virtual void OnTargetEffect(Ref<TTarget> target) = 0;
    virtual void OnTargetStay([[maybe_unused]] Ref<TTarget> target) {}
    /// In both of these the target is null for a contact that has no TTarget.
    virtual void BeforeExit(Ref<TTarget> target) { SwitchCameraFor(target, ExitCamera, Target ? Target : target); }
    virtual void OnTargetExit([[maybe_unused]] Ref<TTarget> target) {}
};

template <class TTarget>
List<const Engine::Type*> ItemBaseOf<TTarget>::GetConditionTypes() {
    List<const Engine::Type*> types = Registry::Types();
    types.RemoveAll([](auto type) { return type->IsAbstract() || !type->IsA(TypeOf<ConditionBaseOf<TTarget>>()); });
    return types;
}

template <class TTarget>
void ItemBaseOf<TTarget>::Init() {
    ItemBase::Init();
    Target = nullptr;
    RefreshGuides();
}

template <class TTarget>
void ItemBaseOf<TTarget>::CacheComponents() {
    ItemBase::CacheComponents();
    const auto listen = [this](auto& filters, auto method) {
        const Delegate<void(Ref<TTarget>)> callback(this, method);
        filters.template Remove<TTarget>(callback);
        filters.template Add<TTarget>(callback, LayerMask);
    };
    for (const auto& collider : ColliderList) {
        const auto listener = Extension::GetOrAddComponent<Physical::ColliderListener>(collider);
        if (ClearTrigger) listener->Clear();
        listen(listener->onOverlapEnter, &ItemBaseOf::OnEnter);
        listen(listener->onOverlapStay, &ItemBaseOf::OnStay);
        listen(listener->onOverlapExit, &ItemBaseOf::OnExit);
        ColliderListeners.Add(listener);
    }
}

template <class TTarget>
void ItemBaseOf<TTarget>::OnEnter(Ref<TTarget> target) {
    const auto enter = [&] {
        if (!BeforeEnter(target)) return;
        OnTargetEnter(target);
        ExecuteTriggerList(GameEffectTriggerMode::Enter, target);
        OnEffect(target);
        AfterEnter();
    };
    TryCatch(enter, "On Item Enter");
}

template <class TTarget>
void ItemBaseOf<TTarget>::OnStay(Ref<TTarget> target) {
    if (EffectMode != ItemEffectMode::Stay || !target) return;
    const auto stay = [&] {
        OnTargetStay(target);
        EffectIntervalTimer += DeltaTime();
        // An interval of 0 or less would never be used up, so it gives one effect a step.
        if (EffectInterval <= 0) {
            EffectIntervalTimer = 0;
            OnEffect(target);
        }
        // An effect may change the interval, so it is read again for each one.
        while (EffectInterval > 0 && EffectIntervalTimer >= EffectInterval) {
            EffectIntervalTimer -= EffectInterval;
            OnEffect(target);
        }
    };
    TryCatch(stay, "On Item Stay");
}

template <class TTarget>
void ItemBaseOf<TTarget>::OnExit(Ref<TTarget> target) {
    const auto leave = [&] {
        BeforeExit(target);
        OnTargetExit(target);
        ExecuteTriggerList(GameEffectTriggerMode::Exit, target);
    };
    TryCatch(leave, "On Item Exit");

    Target = nullptr;
    if (DeSpawnMode != ItemDeSpawnMode::Exit) return;
    Complete();
    DeSpawn();
}

template <class TTarget>
bool ItemBaseOf<TTarget>::BeforeEnter(Ref<TTarget> target) {
    if (!Active || !target) return false;
    if (!Target) Target = target;
    for (const auto& condition : Conditions) {
        const auto typed = condition.template As<ConditionBaseOf<TTarget>>();
        if (typed && !typed->CheckCondition(target)) return false;
    }
    if (IsUsedUp()) return false;

    Receive(target, Target);
    return true;
}

template <class TTarget>
void ItemBaseOf<TTarget>::OnEffect(Ref<TTarget> target) {
    BeforeEffect(target);
    OnTargetEffect(target);
    ExecuteTriggerList(GameEffectTriggerMode::Effect, target);
}

extern template class ItemBaseOf<Player>;

}  // namespace Tavo::Game
