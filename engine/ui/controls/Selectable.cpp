/*
 * Turns the pointer, selection and interactable state into a tint and a drawn scale. The handlers
 * mostly just set flags; ShowState reads them each late frame and fades towards the matching
 * colour, so no change needs to be announced to it.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/scene/frame/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tavo::inline Engine {

bool Selectable::AcceptsInput() const {
    return IsActiveAndEnabled() && _isInteractable && CanvasGroup::AllowsInteraction(*this);
}

void Selectable::Select() { EventSystem::SetSelected(GetSceneObject()); }

void Selectable::OnCreated() {
    UIComponent::OnCreated();
    if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
}

// A full step skips the fade, so that the control appears in its current state.
void Selectable::OnEnabled() { ShowState(1); }
void Selectable::OnLateFrame() { ShowState(FadeStep()); }

void Selectable::OnDisabled() {
    // A control disabled in mid-press must not come back looking pressed.
    _isHovered = _isPressed = false;
    if (EventSystem::Selected() == GetSceneObject()) EventSystem::SetSelected(nullptr);
    if (TargetGraphic) TargetGraphic->Tint = Color::White();
    if (const auto rect = GetTransform().As<RectTransform>()) rect->DrawnScale = 1;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!AcceptsInput()) return;
    _isPressed = true;
    Select();
}

float Selectable::FadeStep() const {
    // A frame of 0.02 seconds in a fade of 0.1 goes 0.2 of the way; no duration means all of it at
    // once.
    return _colors.FadeDuration > 0 ? Time::UnscaledDeltaTime() / _colors.FadeDuration : 1;
}

// The first match wins: disabled, pressed, selected, then hovered.
Color Selectable::StateTint() const {
    if (!AcceptsInput()) return _colors.DisabledColor;
    if (_isPressed) return _colors.PressedColor;
    if (EventSystem::Selected() == GetSceneObject()) return _colors.SelectedColor;
    return _isHovered ? _colors.HighlightedColor : _colors.NormalColor;
}

void Selectable::ShowState(float step) {
    if (const Color tint = StateTint() * _colors.ColorMultiplier; tint != _fadeEnd) {
        // A fade that is interrupted goes on from the colour now shown, not from its old end, so
        // the tint doesn't jump.
        _fadeStart = Color::Lerp(_fadeStart, _fadeEnd, _fade);
        _fadeEnd = tint;
        _fade = 0;
    }
    _fade = std::min(_fade + step, 1.0f);
    if (TargetGraphic) TargetGraphic->Tint = _fade < 1 ? Color::Lerp(_fadeStart, _fadeEnd, _fade) : _fadeEnd;

    // Down at once, so that even the quickest tap is answered.
    _pressDepth = _isPressed ? 1 : std::max(_pressDepth - step, 0.0f);
    GetRectTransform()->DrawnScale = Mathf::Lerp(1, PressedScale, _pressDepth);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Base<UIComponent>()
        .Field("TargetGraphic", &Selectable::TargetGraphic)
        .Field("PressedScale", &Selectable::PressedScale)
        .StoredProperty("Interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .StoredProperty("Colors", &Selectable::Colors, &Selectable::SetColors)
        .Method("Select", &Selectable::Select);
}

}  // namespace Tavo::inline Engine
