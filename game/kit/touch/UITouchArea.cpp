/*
 * Takes the start and end of a touch from the element's own pointer events, and its points from
 * the pointer's position in each frame. These are screen positions, so MaxMoveDistance counts
 * pixels here.
 */
#include "game/kit/touch/UITouchArea.h"

#include "engine/platform/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/ui/UIEventListener.h"

namespace Tavo::Game {

void UITouchArea::OnCreated() {
    Touchable::OnCreated();
    const Ref<UI::UIEventListener> listener = UI::UIEventListener::Get(GetSceneObject());
    listener->onDown += {this, [this](auto&&...) { TouchStart(); }};
    listener->onUp += {this, [this](auto&&...) { TouchEnd(); }};
}

void UITouchArea::OnFrame() {
    if (IsTouching) Touching(Vector3(Input::PointerPosition()));
}

void UITouchArea::Describe(TypeBuilder<UITouchArea>& type) { type.Base<Touchable>(); }

}  // namespace Tavo::Game
