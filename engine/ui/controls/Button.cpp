/*
 * Passes a pointer click on to the OnClick listeners while the button accepts input.
 */
#include "engine/ui/controls/Button.h"

namespace Tavo::inline Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (AcceptsInput()) OnClick.Invoke();
}

void Button::Describe(TypeBuilder<Button>& type) { type.Base<Selectable>().Field("OnClick", &Button::OnClick); }

}  // namespace Tavo::inline Engine
