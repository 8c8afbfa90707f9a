#pragma once

#include "game/core/effects/GameEffectSteps.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class GameEffectAudio;

enum class GameEffectState { None, Playing };
TAVO_ENUM(GameEffectState, None, Playing)

/// An authored bundle of feedback. Its steps are gathered once, at creation, and play in the order of these lists.
class GameEffect : public EntityBase {
public:
    /// The other entity of every step.
    Ref<EntityBase> OtherTarget;

    List<Shared<GameEffectAnimator>> AnimatorList;
    List<Shared<GameEffectFx>> FxList;
    List<Shared<GameEffectActive>> ActiveList;
    List<Shared<GameEffectTweenPlayer>> TweenPlayerList;
    List<Shared<GameEffectAudio>> AudioList;
    List<Shared<GameEffectVibration>> VibrationList;
    List<Shared<GameEffectSubEffect>> SubEffectList;
    List<Shared<GameEffectCallback>> CallbackList;

    List<Shared<GameEffectBase>> RuntimeEffectList;
    /// That of the longest step, in game time.
    float Duration = 0;
    /// Plays overlap, unless their caller sets this to `Playing`, which lasts until a play ends.
    GameEffectState EffectState = GameEffectState::None;

    /// Puts the steps into their state before a play, as each enabling does.
    virtual void Init();
    virtual void Play() { Play(nullptr); }
    /// `onDone` follows after `Duration` and never inside the call; deactivating the object drops it.
    virtual void Play(Action onDone);

    void OnCreated() override;
    void OnEnabled() override;

    static void Describe(TypeBuilder<GameEffect>& type);
};

}  // namespace Tavo::Game
