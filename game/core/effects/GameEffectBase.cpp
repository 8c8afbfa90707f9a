/*
 * Remembers a step's entities and starts it, either within the call or, when there is a delay,
 * from a routine on the playing entity.
 */
#include "game/core/effects/GameEffectBase.h"

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

void GameEffectBase::Init(Ref<EntityBase> entity, Ref<EntityBase> other) {
    Entity = entity;
    Other = other;
}

void GameEffectBase::Play(Ref<EntityBase> entity, Ref<EntityBase> other) {
    if (Delay < 1e-6f)
        PlayImpl(entity, other);
    else
        entity->StartRoutine(PlayAfterDelay(SharedFrom(this), entity, other));
}

// The routine holds the step by a shared pointer, which keeps it alive during the wait.
Routine GameEffectBase::PlayAfterDelay(Shared<GameEffectBase> step, Ref<EntityBase> entity, Ref<EntityBase> other) {
    float waited = 0;
    // Time is added before each wait, so with frames of 0.1 seconds a delay of 0.25 takes three
    // waits.
    while (waited <= step->Delay) {
        waited += entity->DeltaTime();
        co_await NextFrame();
    }
    step->PlayImpl(entity, other);
}

void GameEffectBase::Describe(TypeBuilder<GameEffectBase>& type) {
    type.Field("Mode", &GameEffectBase::Mode).Field("Delay", &GameEffectBase::Delay);
}

}  // namespace Tavo::Game
