/*
 * Carries out the kinds of step that an effect or an item can play, from switching objects to
 * particles, tweens and nested effects. Init puts the switching and animation steps into their
 * resting state, and PlayImpl does the work once the base class has dealt with the delay.
 * GetDuration tells an effect how long a step lasts, and steps that do not override it count for
 * their delay only.
 */
#include "game/core/effects/GameEffectSteps.h"

#include "engine/animation/animator/Animator.h"
#include "framework/extension/collections/IListExtension.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/tween/core/players/VeloraPlayer.h"
#include "game/core/app/AppManager.h"
#include "game/core/effects/GameEffect.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/kit/items/ItemBase.h"

namespace Tavo::Game {

void GameEffectActive::Init(Ref<EntityBase> entity, Ref<EntityBase> other) {
    GameEffectBase::Init(entity, other);
    // Runs at every Init, so it also takes back what an earlier play switched.
    SetTargetState(!Active);
}

// A scene object is switched as a whole, a script only by its enabled flag. A target of another
// kind is left alone.
void GameEffectActive::SetTargetState(bool active) {
    if (const auto object = Target.As<SceneObject>())
        object->SetActive(active);
    else if (const auto script = Target.As<Script>())
        script->SetEnabled(active);
}

void GameEffectActive::Describe(TypeBuilder<GameEffectActive>& type) {
    type.Base<GameEffectBase>().Field("Target", &GameEffectActive::Target).Field("Active", &GameEffectActive::Active);
}

void GameEffectAnimator::Init(Ref<EntityBase> entity, Ref<EntityBase> other) {
    GameEffectBase::Init(entity, other);
    // An entity that is already set is kept, so the search up the hierarchy is not repeated by
    // later calls.
    if (!ParentEntity && Animator) ParentEntity = Animator->GetComponentInParent<EntityBase>();
    PlayClip(Default);
}

// Looks the clip up by name among the controller's clips and takes the first match: 0.8 seconds
// with a delay of 0.2 gives 1. Without a match, only the delay counts.
float GameEffectAnimator::GetDuration() const {
    if (!Animator || !Animator->Controller()) return Delay;
    for (const Shared<AnimationClip>& clip : Animator->Controller()->AnimationClips())
        if (clip->Name() == Clip) return clip->Length() + Delay;
    return Delay;
}

void GameEffectAnimator::PlayClip(const std::string& clip) {
    // An empty name plays nothing, so Default may be left blank.
    if (!clip.empty() && ParentEntity) ParentEntity->Play(clip);
}

void GameEffectAnimator::Describe(TypeBuilder<GameEffectAnimator>& type) {
    type.Base<GameEffectBase>()
        .Field("Animator", &GameEffectAnimator::Animator)
        .Field("Clip", &GameEffectAnimator::Clip)
        .Field("Default", &GameEffectAnimator::Default);
}

void GameEffectCallback::Describe(TypeBuilder<GameEffectCallback>& type) {
    type.Base<GameEffectBase>().Field("Event", &GameEffectCallback::Event);
}

void GameEffectFx::PlayImpl(Ref<EntityBase> entity, Ref<EntityBase> other) {
    if (Target == GameEffectTargetMode::Scene) {
        // The level hosts the particles when there is a level manager, otherwise the app does.
        // Without a host nothing is spawned.
        const Ref<LevelManager> levels = LevelManager::Ins();
        const Ref<EntityBase> host = levels ? Ref<EntityBase>(levels->Level) : Ref<EntityBase>(AppManager::Ins());
        if (host) Spawn(*host, host->GetTransform(), entity->Position());
    } else if (const Ref<EntityBase> target = Target == GameEffectTargetMode::Self ? entity : other) {
        // The anchor serves as both parent and position, and RendererTrans goes before the
        // entity's own transform. A target of Other without another entity never gets here.
        const Ref<Transform> anchor = target->RendererTrans ? target->RendererTrans : target->GetTransform();
        Spawn(*target, anchor, anchor->Position());
    }
}

void GameEffectFx::Spawn(EntityBase& spawner, Ref<Transform> parent, Vector3 position) const {
    if (Rand)
        spawner.SpawnFx(Extension::IListExtension::Random(FxList), parent, position);
    else
        for (const Ref<SceneObject>& fx : FxList) spawner.SpawnFx(fx, parent, position);
}

// With Rand this is an upper bound, since the pick is made only at play: templates of 1 and 3
// seconds give 3 even if the shorter one is spawned.
float GameEffectFx::GetDuration() const {
    float longest = 0;
    for (const Ref<SceneObject>& fx : FxList)
        if (fx) longest = std::max(longest, Extension::GetParticleDuration(fx));
    return longest + Delay;
}

void GameEffectFx::Describe(TypeBuilder<GameEffectFx>& type) {
    type.Base<GameEffectBase>()
        .Field("Target", &GameEffectFx::Target)
        .Field("Rand", &GameEffectFx::Rand)
        .Field("FxList", &GameEffectFx::FxList);
}

void GameEffectItem::PlayImpl(Ref<EntityBase>, Ref<EntityBase>) {
    // Only the item's own flag changes; its scene object is not switched.
    Target->Active = Operate == GameEffectItemOperateMode::Enable;
}

void GameEffectItem::Describe(TypeBuilder<GameEffectItem>& type) {
    type.Base<GameEffectBase>().Field("Target", &GameEffectItem::Target).Field("Operate", &GameEffectItem::Operate);
}

// The nested effect applies its own steps' delays on top of this step's, and ignores the call
// while its state is Playing.
void GameEffectSubEffect::PlayImpl(Ref<EntityBase>, Ref<EntityBase>) { Effect->Play(); }

float GameEffectSubEffect::GetDuration() const { return Effect->Duration + Delay; }

void GameEffectSubEffect::Describe(TypeBuilder<GameEffectSubEffect>& type) {
    type.Base<GameEffectBase>().Field("Effect", &GameEffectSubEffect::Effect);
}

void GameEffectTweenPlayer::PlayImpl(Ref<EntityBase>, Ref<EntityBase>) { Velora::TweenPlayerExtension::Play(Tween); }

// The tween's own delay and the step's both count: a tween of 1 second with a delay of 0.3, in a
// step with a delay of 0.2, gives 1.5.
float GameEffectTweenPlayer::GetDuration() const {
    return Tween->Animation->Duration + Tween->Animation->Delay + Delay;
}

void GameEffectTweenPlayer::Describe(TypeBuilder<GameEffectTweenPlayer>& type) {
    type.Base<GameEffectBase>().Field("Tween", &GameEffectTweenPlayer::Tween);
}

void GameEffectVibration::PlayImpl(Ref<EntityBase>, Ref<EntityBase>) { EntityBase::Vibrate(Type); }

void GameEffectVibration::Describe(TypeBuilder<GameEffectVibration>& type) {
    type.Base<GameEffectBase>().Field("Type", &GameEffectVibration::Type);
}

}  // namespace Tavo::Game
