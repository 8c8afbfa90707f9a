/*
 * Plays a widget's tween handlers when it is shown, when it is hidden and on pointer events. Cache
 * sorts the authored AnimationList into a list for each role, and both creation and the first Show
 * or Hide call it, so either may come first. Show and Hide replay their lists and give the longest
 * duration to CompleteAfter, which delays the callback by it. Plays started by the pointer touch
 * neither these times nor IsAnimating.
 */
#include "game/ui/animation/UIAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/collections/ListExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "framework/tween/core/animation/TweenAnimation.h"
#include "framework/tween/core/players/VeloraPlayer.h"
#include "game/ui/animation/UITweenPlayerHandler.h"

namespace Tavo::Game {

namespace {

/// Plays each from its beginning, and gives the longest duration.
float Replay(const UIAnimation::Handlers& handlers, bool forward) {
    // An empty list gives 0, so the other list alone sets the time in Show and Hide.
    float longest = 0;
    for (const auto& handler : handlers) {
        handler->Stop();
        handler->Play(forward);
        longest = std::max(longest, handler->Duration());
    }
    return longest;
}

void WireTrigger(Ref<UITweenPlayerHandler> handler) {
    const auto listener = UI::UIEventListener::Get(handler->SceneObject());
    const auto restart = [handler](auto&&...) { handler->Restart(); };
    const auto hover = [handler](auto&&...) {
        // The play mode stays on the animation after the play, so each of the two hover callbacks
        // sets its own before it starts.
        handler->TweenPlayer->Animation->PlayMode = Velora::PlayMode::PingPong;
        handler->Restart();
    };
    const auto settle = [handler](auto&&...) {
        handler->TweenPlayer->Animation->PlayMode = Velora::PlayMode::Once;
        // Leaving ends the back-and-forth with a single backward play. Unlike a restart, it
        // doesn't stop the player first.
        handler->Play(false);
    };

    using enum UIAnimationTriggerMode;
    switch (handler->Trigger) {
        case None: break;
        case Enter: listener->onEnter += {handler, restart}; break;
        case Leave: listener->onExit += {handler, restart}; break;
        case Down: listener->onDown += {handler, restart}; break;
        case Up: listener->onUp += {handler, restart}; break;
        case Click: listener->onClick += {handler, restart}; break;
        case DoubleClick: listener->onDoubleClick += {handler, restart}; break;
        case Hover:
            listener->onEnter += {handler, hover};
            listener->onExit += {handler, settle};
            break;
    }
}

}  // namespace

void UIAnimation::OnCreated() {
    EntityBase::OnCreated();
    Cache();
    InitTriggerEvent();
}

void UIAnimation::OnEnabled() {
    EntityBase::OnEnabled();
    for (const auto& handler : ShowList) handler->Sample(0);
    // HideList is left out, since its first pose belongs to the hide.
    for (const auto& handler : ShowHideList) handler->Sample(0);
}

void UIAnimation::RefreshCache() {
    AnimationList = GetComponentsInChildren<UITweenPlayerHandler>(true);
    Extension::ListExtension::SortAsc(AnimationList, [](const auto& handler) { return handler->Control; });
    for (const auto& handler : AnimationList) {
        handler->TweenPlayer->Animation->PrepareSampleMode = Velora::PrepareSampleMode::None;
        handler->TweenPlayer->Animation->TimeMode = Velora::TimeMode::UnScaled;
    }
}

void UIAnimation::Cache() {
    // The lists are only ever added to, so a second pass would enter each handler twice and play
    // it twice. Changes to AnimationList after the first call have no effect on them.
    if (std::exchange(IsCached, true)) return;
    for (const auto& handler : AnimationList) {
        // Control and trigger are independent: a handler with Show and Click goes into
        // ControlList, ShowList and TriggerList.
        if (handler->Control != UIAnimationControlMode::None) ControlList.Add(handler);
        if (handler->Control == UIAnimationControlMode::Show) ShowList.Add(handler);
        if (handler->Control == UIAnimationControlMode::Hide) HideList.Add(handler);
        if (handler->Control == UIAnimationControlMode::ShowHide) ShowHideList.Add(handler);
        if (handler->Trigger != UIAnimationTriggerMode::None) TriggerList.Add(handler);
    }
}

void UIAnimation::InitTriggerEvent() {
    for (const auto& handler : TriggerList) WireTrigger(handler);
}

void UIAnimation::Show(Action onDone) {
    Cache();
    InTime = Replay(ShowList, true);
    // With 0.3 seconds from ShowList and 0.5 from ShowHideList, InTime becomes 0.5.
    InTime = std::max(InTime, Replay(ShowHideList, true));
    CompleteAfter(InTime, std::move(onDone));
}

void UIAnimation::Hide(Action onDone) {
    Cache();
    OutTime = Replay(HideList, true);
    OutTime = std::max(OutTime, Replay(ShowHideList, false));
    CompleteAfter(OutTime, std::move(onDone));
}

void UIAnimation::CompleteAfter(float seconds, Action onDone) {
    const auto complete = [this, onDone] {
        // The state is cleared before the callback, so that a Show or Hide started from within it
        // keeps the state it sets.
        IsAnimating = false;
        AnimationRoutine = nullptr;
        if (onDone) onDone();
    };
    // Must precede the branch below, where complete may run at once and set this back to false.
    IsAnimating = true;
    // Drops the earlier callback as well. Without this, a Show during a Hide would still be
    // followed by the hide's deactivation of the object.
    StopRoutine(AnimationRoutine);
    if (GetSceneObject()->ActiveInHierarchy())
        AnimationRoutine = Extension::ExecuteDelay(this, complete, seconds, false);
    else
        complete();
}

void UIAnimation::Pause() {
    // A handler that has only a trigger isn't in this list and plays on.
    for (const auto& handler : ControlList) handler->Pause();
    IsAnimating = false;
    InTime = OutTime = 0;
}

void UIAnimation::Describe(TypeBuilder<UIAnimation>& type) {
    type.Base<EntityBase>()
        .Field("AnimationList", &UIAnimation::AnimationList)
        .Method("RefreshCache", &UIAnimation::RefreshCache);
}

}  // namespace Tavo::Game
