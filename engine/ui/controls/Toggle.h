#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Tavo::inline Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> Checkmark;  ///< Shows while it is on.
    AuthoredEvent<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Switches the rest of its group off first. The last one that is on stays on, unless the group allows none.
    void SetIsOn(bool isOn);
    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnPointerClick(PointerEventData& data) override;

    static void Describe(TypeBuilder<Toggle>& type);

private:
    void ShowCheckmark(float step);
    void JoinGroup();
    void LeaveGroup();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    float _checkmarkAlpha = 0;
};

}  // namespace Tavo::inline Engine
