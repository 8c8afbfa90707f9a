#pragma once

#include "engine/ui/UIComponent.h"

namespace Tavo::inline Engine {

class Toggle;

/// Of the enabled toggles that name it, at most one is on.
class ToggleGroup : public UIComponent {
public:
    bool AllowSwitchOff = false;

    /// The one that is on, or null.
    Ref<Toggle> ActiveToggle() const;

    static void Describe(TypeBuilder<ToggleGroup>& type);

private:
    friend class Toggle;

    void SwitchOffAllBut(Ref<Toggle> kept);

    List<Ref<Toggle>> _toggles;
};

}  // namespace Tavo::inline Engine
