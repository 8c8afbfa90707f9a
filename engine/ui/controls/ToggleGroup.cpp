/*
 * Finds the toggle that is on and switches off the others for Toggle, which keeps the list up to
 * date.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/ui/controls/Toggle.h"

namespace Tavo::inline Engine {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles)
        if (toggle->IsOn()) return toggle;
    return nullptr;
}

void ToggleGroup::SwitchOffAllBut(Ref<Toggle> kept) {
    // Walks a copy, since listeners may enable or disable toggles and so change the list.
    for (const Ref<Toggle>& toggle : List(_toggles))
        if (toggle && toggle != kept) toggle->SetIsOn(false);
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Base<UIComponent>().Field("AllowSwitchOff", &ToggleGroup::AllowSwitchOff);
}

}  // namespace Tavo::inline Engine
