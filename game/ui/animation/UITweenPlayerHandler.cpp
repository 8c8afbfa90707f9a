/*
 * Gives UIAnimation one set of calls for a tween player, passing them on to the player or its
 * animation. Duration, Init and Pause reach through TweenPlayer to its animation without a check,
 * so both must be set before they are called.
 */
#include "game/ui/animation/UITweenPlayerHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/tween/core/animation/TweenAnimation.h"
#include "framework/tween/core/players/VeloraPlayer.h"

namespace Tavo::Game {

// A delay of 0.2 and a duration of 0.3 give 0.5, so a show or hide also waits for a handler that
// starts late.
float UITweenPlayerHandler::Duration() const {
    return TweenPlayer->Animation->Delay + TweenPlayer->Animation->Duration;
}

Ref<SceneObject> UITweenPlayerHandler::SceneObject() const { return Target ? Target : TweenPlayer->GetSceneObject(); }

void UITweenPlayerHandler::Init() {
    TweenPlayer->Animation->AutoPlay = Velora::AutoPlayMode::None;
    TweenPlayer->Animation->PrepareSampleMode = Velora::PrepareSampleMode::None;
}

void UITweenPlayerHandler::Play(bool forward) { Velora::Play(TweenPlayer, forward); }

void UITweenPlayerHandler::Pause() { TweenPlayer->Animation->Pause(); }

void UITweenPlayerHandler::Stop() { Velora::Stop(TweenPlayer); }

// Plays forward whichever way the last play went.
void UITweenPlayerHandler::Restart() {
    Stop();
    Play(true);
}

void UITweenPlayerHandler::Sample(float value) { Velora::Sample(TweenPlayer, value); }

void UITweenPlayerHandler::OnAuthoringReset() {
    TweenPlayer = GetComponent<Velora::VeloraPlayer>();
    // With Target set, pointer events are taken from this object even if TweenPlayer is later
    // pointed at another.
    Target = GetSceneObject();
}

void UITweenPlayerHandler::Describe(TypeBuilder<UITweenPlayerHandler>& type) {
    type.Base<EntityBase>()
        .Field("TweenPlayer", &UITweenPlayerHandler::TweenPlayer)
        .Field("Target", &UITweenPlayerHandler::Target)
        .Field("Control", &UITweenPlayerHandler::Control)
        .Field("Trigger", &UITweenPlayerHandler::Trigger);
}

}  // namespace Tavo::Game
