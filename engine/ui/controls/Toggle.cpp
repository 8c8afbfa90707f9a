/*
 * Holds an on/off state that a click flips, subject to the rules of its group. It belongs to the
 * group's list only while enabled, and its checkmark fades along with the tint.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tavo::inline Engine {

void Toggle::SetIsOn(bool isOn) {
    // The state is stored before the group is asked: the others may only go off because
    // ActiveToggle already finds this one on.
    if (!Assign(_isOn, isOn) || !IsInScene()) return;
    if (_group && IsActiveAndEnabled()) {
        if (isOn) {
            _group->SwitchOffAllBut(this);
        } else if (!_group->AllowSwitchOff && !_group->ActiveToggle()) {
            // Nothing else is on, so the change is taken back without an event.
            _isOn = true;
            return;
        }
    }
    OnValueChanged.Invoke(isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Has to come first, while _group still names the old group.
    LeaveGroup();
    _group = group;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    JoinGroup();
    ShowCheckmark(1);
}

void Toggle::OnLateFrame() {
    Selectable::OnLateFrame();
    ShowCheckmark(FadeStep());
}

void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    LeaveGroup();
    ShowCheckmark(1);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (AcceptsInput()) SetIsOn(!_isOn);
}

void Toggle::ShowCheckmark(float step) {
    // The state counts as 1 or 0, so a step of 1 shows it at once.
    _checkmarkAlpha = Mathf::MoveTowards(_checkmarkAlpha, _isOn, step);
    if (Checkmark) Checkmark->Tint.A = _checkmarkAlpha;
}

void Toggle::JoinGroup() {
    if (!_group) return;
    _group->_toggles.Add(this);
    // The newcomer wins over a toggle that was already on.
    if (_isOn) _group->SwitchOffAllBut(this);
}

void Toggle::LeaveGroup() {
    if (_group) _group->_toggles.Remove(this);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("Checkmark", &Toggle::Checkmark)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .StoredProperty("IsOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .StoredProperty("Group", &Toggle::Group, &Toggle::SetGroup);
}

}  // namespace Tavo::inline Engine
