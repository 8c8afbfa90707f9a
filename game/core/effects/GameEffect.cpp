/*
 * Gathers the authored steps into one list at creation and drives them together. Enabling
 * initialises them, and playing starts them all in the same call, with each step seeing to its own
 * delay. The effect's length is worked out once and times the callback at the end.
 */
#include "game/core/effects/GameEffect.h"

#include "framework/extension/scene/ScriptExtension.h"
#include "game/core/effects/GameEffectAudio.h"

namespace Tavo::Game {

void GameEffect::OnCreated() {
    EntityBase::OnCreated();
    AutoCacheSubClassList(RuntimeEffectList);
    // Steps start together, so the longest counts and not the sum: 0.5 and 1.2 seconds give 1.2. A
    // delay changed after creation is not picked up.
    for (const Shared<GameEffectBase>& step : RuntimeEffectList) Duration = std::max(Duration, step->GetDuration());
}

void GameEffect::OnEnabled() {
    EntityBase::OnEnabled();
    Init();
}

void GameEffect::Init() {
    EffectState = GameEffectState::None;
    for (const Shared<GameEffectBase>& step : RuntimeEffectList) step->Init(this, OtherTarget);
}

void GameEffect::Play(Action onDone) {
    if (EffectState == GameEffectState::Playing) return;
    for (const Shared<GameEffectBase>& step : RuntimeEffectList) step->Play(this, OtherTarget);

    // The state is reset after the callback, so while it is Playing, a replay from inside the
    // callback is ignored.
    const auto finish = [this, onDone] {
        if (onDone) onDone();
        EffectState = GameEffectState::None;
    };
    Extension::ExecuteDelay(this, finish, Duration);
}

void GameEffect::Describe(TypeBuilder<GameEffect>& type) {
    type.Base<EntityBase>()
        .Field("OtherTarget", &GameEffect::OtherTarget)
        .Field("AnimatorList", &GameEffect::AnimatorList)
        .Field("FxList", &GameEffect::FxList)
        .Field("ActiveList", &GameEffect::ActiveList)
        .Field("TweenPlayerList", &GameEffect::TweenPlayerList)
        .Field("AudioList", &GameEffect::AudioList)
        .Field("VibrationList", &GameEffect::VibrationList)
        .Field("SubEffectList", &GameEffect::SubEffectList)
        .Field("CallbackList", &GameEffect::CallbackList)
        .Method("Init", &GameEffect::Init)
        .Method("Play", static_cast<void (GameEffect::*)()>(&GameEffect::Play));
}

}  // namespace Tavo::Game
