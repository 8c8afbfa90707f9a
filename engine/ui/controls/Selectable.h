#pragma once

#include "engine/ui/UIComponent.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/events/Handlers.h"

namespace Tavo::inline Engine {

class Graphic;

/// The base of the controls: it follows the pointer and the selection, and shows its state.
class Selectable : public UIComponent,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Ref<Graphic> TargetGraphic;  ///< What is tinted. If none is set, the graphic of its own object.
    float PressedScale = 1;      ///< How large it is drawn while it is held down.

    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    ColorBlock Colors() const { return _colors; }
    void SetColors(ColorBlock colors) { _colors = colors; }

    /// Whether it is enabled and interactable, and no canvas group forbids it.
    bool AcceptsInput() const;
    void Select();

    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    void OnPointerEnter(PointerEventData&) override { _isHovered = true; }
    void OnPointerExit(PointerEventData&) override { _isHovered = false; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData&) override { _isPressed = false; }
    void OnSelect(BaseEventData&) override {}
    void OnDeselect(BaseEventData&) override {}

    static void Describe(TypeBuilder<Selectable>& type);

protected:
    /// How far a fade goes in this frame, as a share of the whole.
    float FadeStep() const;

private:
    Color StateTint() const;
    void ShowState(float step);

    bool _isInteractable = true;
    ColorBlock _colors;
    bool _isHovered = false;
    bool _isPressed = false;
    Color _fadeStart;
    Color _fadeEnd;
    float _fade = 1;
    float _pressDepth = 0;
};

}  // namespace Tavo::inline Engine
