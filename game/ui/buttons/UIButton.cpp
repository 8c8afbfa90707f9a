/*
 * Connects pointer events to virtual handlers that derived buttons override. A click asks
 * CanInteractable anew and doesn't rely on the stored Interactable, which is only as recent as the
 * last refresh.
 */
#include "game/ui/buttons/UIButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "framework/runtime/ui/UIEventListener.h"

namespace Tavo::Game {

void UIButton::OnCreated() {
    UIBase::OnCreated();
    RegisterButton();
}

void UIButton::SetInteractable(bool interactable) {
    if (Button) Button->SetInteractable(interactable);
}

void UIButton::RegisterButton() {
    UIListener()->onClick += {this, [this](auto&&...) { OnClick(); }};
    // Down and up reach their handlers even while CanInteractable refuses; only the click is
    // tested.
    UIListener()->onDown += {this, [this](auto&&...) { OnDown(); }};
    UIListener()->onUp += {this, [this](auto&&...) { OnUp(); }};
}

void UIButton::OnClick() {
    if (!CanInteractable()) return;
    OnClickImpl();
    OnClickEvent.Invoke();
}

void UIButton::Describe(TypeBuilder<UIButton>& type) {
    type.Base<UIBase>().Field("Button", &UIButton::Button).Field("OnClickEvent", &UIButton::OnClickEvent);
}

}  // namespace Tavo::Game
