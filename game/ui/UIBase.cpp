/*
 * Runs a widget's refreshing, showing and hiding. Enabling schedules Refresh for the end of the
 * frame, at an interval, or both, and disabling stops the interval. Refresh stores what
 * CanInteractable answers and passes it to SetInteractable, so a derived class can change the rule
 * or the display separately.
 */
#include "game/ui/UIBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/timers/Timer.h"
#include "game/ui/animation/UIAnimation.h"

namespace Tavo::Game {

void UIBase::OnEnabled() {
    EntityBase::OnEnabled();
    if (!RefreshOnEnabled && !AutoRefresh) return;

    const Action refresh(this, [this] { Refresh(false); });
    if (RefreshOnEnabled) Extension::ExecuteEndOfFrame(this, refresh);
    if (const auto timer = AutoRefresh ? Timers::Timer::Ins() : nullptr)
        RefreshTimer = timer->GetTimerEvent(timer->Interval(refresh, AutoRefreshInterval, false));
}

void UIBase::OnDisabled() {
    EntityBase::OnDisabled();
    // Empties the field before the stop, so that a second disabling finds null and doesn't stop
    // the same timer again.
    const auto running = std::exchange(RefreshTimer, nullptr);
    if (const auto timer = running ? Timers::Timer::Ins() : nullptr) timer->Stop(running->Key());
}

void UIBase::Refresh(bool) {
    Interactable = CanInteractable();
    SetInteractable(Interactable);
}

void UIBase::Show(Arguments) {
    // Activation comes first, because UIAnimation skips its wait on an object that is inactive in
    // the hierarchy.
    GetSceneObject()->SetActive(true);
    if (UIAnimation) UIAnimation->Show();
}

void UIBase::Hide() {
    // Captures the object and not the widget, and tests it when run, since the hide animation may
    // end after the object is gone.
    const Action deactivate = [object = GetSceneObject()] {
        if (object) object->SetActive(false);
    };
    if (UIAnimation)
        UIAnimation->Hide(deactivate);
    else
        deactivate();
}

void UIBase::Describe(TypeBuilder<UIBase>& type) {
    type.Base<EntityBase>()
        .Field("RefreshOnEnabled", &UIBase::RefreshOnEnabled)
        .Field("AutoRefresh", &UIBase::AutoRefresh)
        .Field("AutoRefreshInterval", &UIBase::AutoRefreshInterval)
        .Field("UIAnimation", &UIBase::UIAnimation)
        .Method("Init", &UIBase::Init)
        .Method("Refresh", &UIBase::Refresh)
        .Method("Hide", &UIBase::Hide);
}

}  // namespace Tavo::Game
