/*
 * Turns a click or a key press into Back on the controller's current page, or into nothing if
 * there is none. The click is wired once, at creation, while the keys are polled each frame.
 */
#include "game/ui/buttons/UIBack.h"

#include "engine/platform/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/frame/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void UIBack::OnCreated() {
    UIBase::OnCreated();
    if (Button)
        Button->OnClick.AddListener({this, &UIBack::Back});
    else if (Image)
        Tavo::UI::UIEventListener::Get(Image->GetSceneObject())->onClick += {this, [this](auto&&...) { Back(); }};
}

void UIBack::OnFrame() {
    if (!Input::WasKeyPressed(KeyCode::Backspace) && !Input::WasKeyPressed(KeyCode::Escape)) return;

    // Several of these may be enabled, such as one on the page that going back uncovers.
    static int answeredFrame = -1;
    // The number is shared by all instances. In frame 120 the first finds an older number, stores
    // 120 and goes back; the next finds 120 and does nothing.
    if (std::exchange(answeredFrame, Time::FrameCount()) != Time::FrameCount()) Back();
}

void UIBack::Back() {
    if (const auto page = UI()->Current) page->Back();
}

void UIBack::Describe(TypeBuilder<UIBack>& type) {
    type.Base<UIBase>().Field("Button", &UIBack::Button).Field("Image", &UIBack::Image).Method("Back", &UIBack::Back);
}

}  // namespace Tavo::Game
