/*
 * Places the hand at the pointer on each frame, held or not, and shows `Target` only while the
 * pointer is held.
 */
#include "game/farm/guide/UIHandTip.h"

#include "engine/platform/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Tavo::Game {

void UIHandTip::OnFrame() {
    Target->GetSceneObject()->SetActive(Input::IsPointerHeld());
    Rect->SetAnchoredPosition(Input::PointerPosition());
}

void UIHandTip::Describe(TypeBuilder<UIHandTip>& type) { type.Base<UIBase>().Field("Target", &UIHandTip::Target); }

}  // namespace Tavo::Game
