/*
 * Keeps a set of toggles exclusive. Enabling links each listed toggle to the group and then sets
 * its state at once; a later refresh switches off all but the toggle it is given.
 */
#include "game/ui/buttons/UIToggleButtonGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ui/buttons/UIToggleButton.h"

namespace Tavo::Game {

void UIToggleButtonGroup::OnEnabled() {
    UIBase::OnEnabled();
    for (const auto& toggle : ToggleButtonList) {
        toggle->EnsureCreated();  // Or its creation step would cut the link later.
        toggle->ToggleButtonGroup = this;
    }
    // A second pass, so that all toggles are linked before any state is set. Without a default,
    // all are set to off.
    for (const auto& toggle : ToggleButtonList) toggle->SetState(toggle == DefaultActive, true);
}

void UIToggleButtonGroup::RefreshToggleGroup(Ref<UIToggleButton> activeToggleButton) {
    for (const auto& toggle : ToggleButtonList)
        if (toggle != activeToggleButton) toggle->SetState(false, false);
}

void UIToggleButtonGroup::Describe(TypeBuilder<UIToggleButtonGroup>& type) {
    type.Base<UIBase>()
        .Field("DefaultActive", &UIToggleButtonGroup::DefaultActive)
        .Field("ToggleButtonList", &UIToggleButtonGroup::ToggleButtonList);
}

}  // namespace Tavo::Game
