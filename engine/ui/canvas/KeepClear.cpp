/*
 * Holds the screen rectangles of each enabled widget's graphics and tests a given rectangle
 * against them all. Enabling a widget puts it in the active list that Covers walks, and books
 * TakePieces to refill its rectangles.
 */
#include "engine/ui/canvas/KeepClear.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ActiveList.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tavo::inline Engine {

bool KeepClear::Covers(const Rect& screen) {
    for (const KeepClear* widget : ActiveList<KeepClear>::Items())
        for (const Rect& piece : widget->_pieces)
            if (piece.Overlaps(screen)) return true;
    return false;
}

void KeepClear::OnEnabled() {
    ActiveList<KeepClear>::Add(this);
    ActiveList<KeepClear>::StepEachFrame(&KeepClear::TakePieces, FrameStage::Drawing);  // Once laid out.
}

void KeepClear::OnDisabled() {
    ActiveList<KeepClear>::Remove(this);
    // Otherwise old rectangles would count from the moment it is enabled again until its next
    // Drawing step.
    _pieces.clear();
}

void KeepClear::TakePieces() {
    _pieces.clear();
    const Ref<Canvas> canvas = Canvas::RootOf(*GetSceneObject());
    const Ref<Engine::Camera> camera = canvas ? canvas->EventCamera() : nullptr;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        // Starts inside out, so that the first corner sets both bounds.
        Vector2 low(1e9f, 1e9f);
        Vector2 high(-1e9f, -1e9f);
        for (const Vector3& corner : graphic->GetRectTransform()->WorldCorners()) {
            // With no event camera, world corners already count as screen pixels.
            const Vector2 at = camera ? camera->WorldToScreenPoint(corner).XY() : corner.XY();
            low = Vector2::Min(low, at);
            high = Vector2::Max(high, at);
        }
        _pieces.push_back(Rect::MinMaxRect(low.X, low.Y, high.X, high.Y));
    }
}

void KeepClear::Describe(TypeBuilder<KeepClear>& type) { type.Base<UIComponent>(); }

}  // namespace Tavo::inline Engine
