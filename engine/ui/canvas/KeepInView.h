#pragma once

#include "engine/ui/UIComponent.h"

namespace Tavo::inline Engine {

class CanvasGroup;

/// Draws a label that stands in the world only where its camera shows it whole: when its rectangle would cross the left
/// or the right side of the view, it slides along its own width, off the place where it was put, up to `Slide`, and
/// where that is not enough, or where it crosses the top or the bottom or a widget marked `KeepClear`, it is not drawn.
/// So a label at the edge of a view that pans with the player never shows cut or covered; back in view, it goes back to
/// its place.
///
/// It works in every frame after the cameras have moved, and hides through a CanvasGroup on its object, which it adds
/// if there is none.
class KeepInView : public UIComponent {
public:
    Ref<Engine::Camera> Camera;  ///< Null for the main camera.
    float Slide = 1;             ///< World units that it may stand off its place.
    float Margin = 0;            ///< Its own units kept clear between its rectangle and the view's edges.

    /// How far it stands off its place now, in world units along its width.
    float Shift() const { return _shift; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<KeepInView>& type);

private:
    void Keep();

    Ref<CanvasGroup> _group;
    float _shift = 0;
};

}  // namespace Tavo::inline Engine
