/*
 * Adds to the base interface a shown or hidden state, an announcement of each change, a close
 * button that goes through the controller, and a timed input guard. Showing turns the guard's
 * raycasts off and starts a routine that turns them back on; hiding ends that routine early.
 */
#include "game/ui/pages/UIPage.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/core/app/UIEvent.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void UIPage::OnCreated() {
    UIBase::OnCreated();
    RegisterButton();
}

void UIPage::Show(Arguments args) {
    UIBase::Show(args);
    PageSate = UIPageSate::Show;
    if (InputGuard && InputGuardDuration > 0) {
        // A second showing starts the wait anew; the older routine would otherwise lift the guard
        // too soon.
        StopRoutine(std::exchange(_guardCo, nullptr));
        InputGuard->BlocksRaycasts = false;
        _guardCo = StartRoutine(GuardInput());
    }
    Dispatch(UIEvent::ShowPage, Ref<UIPage>(this));
}

Routine UIPage::GuardInput() {
    // With a duration of 0.25 and frames of 0.1 seconds, the guard lifts after three frames.
    for (float shown = 0; shown < InputGuardDuration; shown += UnscaledDeltaTime()) co_await NextFrame();
    _guardCo = nullptr;
    LiftInputGuard();
}

void UIPage::LiftInputGuard() {
    // A press made meanwhile went to what lies under the panel, so its release over a button is no click.
    if (InputGuard) InputGuard->BlocksRaycasts = true;
}

void UIPage::Hide() {
    StopRoutine(std::exchange(_guardCo, nullptr));
    // The stopped routine can no longer do this, and the panel would stay deaf to presses.
    LiftInputGuard();
    UIBase::Hide();
    PageSate = UIPageSate::Hide;
    Dispatch(UIEvent::HidePage, Ref<UIPage>(this));
}

void UIPage::RegisterButton() {
    if (BtnClose) BtnClose->OnClick.AddListener({this, &UIPage::Back});
}

void UIPage::Back() { UI()->Hide(Ref<UIPage>(this)); }

void UIPage::Describe(TypeBuilder<UIPage>& type) {
    type.Base<UIBase>()
        .Field("BtnClose", &UIPage::BtnClose)
        .Field("InputGuard", &UIPage::InputGuard)
        .Field("InputGuardDuration", &UIPage::InputGuardDuration)
        .Method("Back", &UIPage::Back);
}

}  // namespace Tavo::Game
