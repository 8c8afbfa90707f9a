/*
 * Shows a touch circle under the pointer while it is pressed, and places a handle that points in a
 * given direction. Press and release drive ShowTip and HideTip, which keep Active in step with the
 * circle.
 */
#include "game/ui/touch/UITouchCanvas.h"

#include "engine/platform/input/Input.h"
#include "engine/platform/window/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

void UITouchCanvas::OnCreated() {
    UIBase::OnCreated();
    const auto press = [this](auto&&...) {
        // Input is checked on the press only. A release hides the circle in any case, so it does
        // not stay behind if input is disabled meanwhile.
        if (Player() && Player()->State->EnableInput) ShowTip();
    };
    UIListener()->onDown += {this, press};
    UIListener()->onUp += {this, [this](auto&&...) { HideTip(); }};
}

void UITouchCanvas::ShowTip() {
    Circle->GetSceneObject()->SetActive(true);
    Active = true;
    SetPosition(Input::PointerPosition());
}

void UITouchCanvas::HideTip() {
    Circle->GetSceneObject()->SetActive(false);
    Active = false;
}

void UITouchCanvas::SetPosition(Vector2 position) {
    constexpr float InterfaceWidth = 1080;
    // Both axes are scaled by the width, which keeps proportions. On a screen 540 wide, the pixel
    // (270, 400) becomes (540, 800).
    Circle->SetAnchoredPosition(position / static_cast<float>(Screen::Width()) * InterfaceWidth);
}

// Only the direction counts: its length is dropped, and the handle sits Radius away from its
// anchor.
void UITouchCanvas::SetDirection(Vector2 direction) { Handler->SetAnchoredPosition(direction.Normalized() * Radius); }

void UITouchCanvas::Describe(TypeBuilder<UITouchCanvas>& type) {
    type.Base<UIBase>()
        .Field("Circle", &UITouchCanvas::Circle)
        .Field("Handler", &UITouchCanvas::Handler)
        .Field("Radius", &UITouchCanvas::Radius);
}

}  // namespace Tavo::Game
