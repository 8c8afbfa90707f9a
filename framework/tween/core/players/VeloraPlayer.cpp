/*
 * Passes script events and outside controls on to the player's animation. Both go through
 * `Control`, which links the animation to its player before acting on it, so the link is there
 * whichever call comes first. Script events reach the animation only while the application is
 * playing; the explicit controls have no such condition.
 */
#include "framework/tween/core/players/VeloraPlayer.h"

#include "engine/scene/frame/Application.h"

namespace Tavo::Velora {
namespace {

/// Also ties the animation to its player, which may be told to play before it was ever active.
Ref<VeloraPlayer> Control(Ref<VeloraPlayer> player, const auto& control) {
    if (const auto animation = player->Animation) {
        // The link and the mode are set before `control` runs, so the animation already has its
        // player when it starts to act.
        animation->TweenPlayer = player;
        animation->ControlMode = TweenControlMode::Component;
        control(*animation);
    }
    // The player is returned even when it has no animation, so calls can be chained.
    return player;
}

void ForwardStep(Ref<VeloraPlayer> player, void (TweenAnimation::*step)()) {
    Control(player, [step](TweenAnimation& animation) {
        // The check sits inside the callback, so the animation is tied to its player even when the
        // step itself is skipped.
        if (Application::IsPlaying()) (animation.*step)();
    });
}

}  // namespace

VeloraPlayer::VeloraPlayer() : Animation(MakeShared<TweenAnimation>()) {}

void VeloraPlayer::OnCreated() { ForwardStep(this, &TweenAnimation::OnCreated); }

void VeloraPlayer::OnEnabled() { ForwardStep(this, &TweenAnimation::OnEnabled); }

void VeloraPlayer::OnStarted() { ForwardStep(this, &TweenAnimation::OnStarted); }

void VeloraPlayer::OnDisabled() { ForwardStep(this, &TweenAnimation::OnDisabled); }

// Calls `Control` directly rather than `ForwardStep`, so it also works while the application is
// not playing.
void VeloraPlayer::Reset() { Control(this, std::mem_fn(&TweenAnimation::Reset)); }

void VeloraPlayer::Describe(TypeBuilder<VeloraPlayer>& type) {
    type.Base<Script>().Field("Animation", &VeloraPlayer::Animation);
}

inline namespace TweenPlayerExtension {

Ref<VeloraPlayer> Play(Ref<VeloraPlayer> player, bool forward) { return Play(player, 0, forward); }

Ref<VeloraPlayer> Play(Ref<VeloraPlayer> player, float initNormalizedProgress, bool forward) {
    return Control(player, [&](TweenAnimation& animation) { animation.Play(initNormalizedProgress, forward); });
}

Ref<VeloraPlayer> PlayForward(Ref<VeloraPlayer> player) { return Play(player, true); }

// Starts with progress 0 just as `PlayForward` does; only the direction flag differs.
Ref<VeloraPlayer> PlayBackward(Ref<VeloraPlayer> player) { return Play(player, false); }

Ref<VeloraPlayer> Pause(Ref<VeloraPlayer> player) { return Control(player, std::mem_fn(&TweenAnimation::Pause)); }

Ref<VeloraPlayer> Resume(Ref<VeloraPlayer> player) { return Control(player, std::mem_fn(&TweenAnimation::Resume)); }

Ref<VeloraPlayer> Stop(Ref<VeloraPlayer> player) { return Control(player, std::mem_fn(&TweenAnimation::Stop)); }

Ref<VeloraPlayer> Sample(Ref<VeloraPlayer> player, float normalizedDuration) {
    // Capturing by reference is fine because `Control` calls the lambda before it returns.
    return Control(player, [&](TweenAnimation& animation) { animation.Sample(normalizedDuration); });
}

}  // namespace TweenPlayerExtension
}  // namespace Tavo::Velora
