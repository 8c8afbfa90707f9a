#pragma once

#include "engine/base/value/Value.h"
#include "engine/scene/routines/Routine.h"

namespace Tavo::Game {

class EntityBase;

/// When a trigger item plays a step.
enum class GameEffectTriggerMode { None = -1, Enter = 0, Effect = 1, Exit = 2, OnlyUseInItem = 9999 };
TAVO_ENUM(GameEffectTriggerMode, None, Enter, Effect, Exit, OnlyUseInItem)

/// One step of feedback, played by a GameEffect or by a trigger item.
class GameEffectBase : public Object {
public:
    /// Only items read it.
    GameEffectTriggerMode Mode = GameEffectTriggerMode::None;
    /// Seconds of the playing entity's own time. Deactivating that entity meanwhile drops the step.
    float Delay = 0;

    // Those of the last `Init`.
    Ref<EntityBase> Entity;
    Ref<EntityBase> Other;

    virtual void Init(Ref<EntityBase> entity, Ref<EntityBase> other = nullptr);
    virtual void Play(Ref<EntityBase> entity, Ref<EntityBase> other = nullptr);
    /// The step itself, without its delay.
    virtual void PlayImpl(Ref<EntityBase> entity, Ref<EntityBase> other) = 0;
    /// Seconds from `Play` to the step's end.
    virtual float GetDuration() const { return Delay; }

    static void Describe(TypeBuilder<GameEffectBase>& type);

private:
    static Routine PlayAfterDelay(Shared<GameEffectBase> step, Ref<EntityBase> entity, Ref<EntityBase> other);
};

}  // namespace Tavo::Game
