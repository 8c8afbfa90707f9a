#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::Game {

class UIToggleButton;

/// Toggles of which at most one is on. Each time the group is enabled, that is the default one.
class UIToggleButtonGroup : public UIBase {
public:
    Ref<UIToggleButton> DefaultActive;
    List<Ref<UIToggleButton>> ToggleButtonList;

    void OnEnabled() override;

    /// Turns all the others off.
    virtual void RefreshToggleGroup(Ref<UIToggleButton> activeToggleButton);

    static void Describe(TypeBuilder<UIToggleButtonGroup>& type);
};

}  // namespace Tavo::Game
