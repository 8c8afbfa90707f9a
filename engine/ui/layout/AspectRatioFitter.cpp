/*
 * Derives one side of the rectangle from the other during a layout rebuild.
 */
#include "engine/ui/layout/AspectRatioFitter.h"

namespace Tavo::inline Engine {

void AspectRatioFitter::Arrange(RectAxis axis) {
    // Called for both axes, but only the fitted one acts. A ratio of 0 or less changes nothing; at
    // 1.6, a width of 160 gives a height of 100.
    if (axis != _fittedAxis || _aspectRatio <= 0) return;
    const Rect rect = GetRectTransform()->Rect();
    GetRectTransform()->SetSizeWithCurrentAnchors(
        axis, axis == RectAxis::Horizontal ? rect.Height * _aspectRatio : rect.Width / _aspectRatio);
}

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Base<LayoutController>()
        .StoredProperty("AspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio)
        .StoredProperty("FittedAxis", &AspectRatioFitter::FittedAxis, &AspectRatioFitter::SetFittedAxis);
}

}  // namespace Tavo::inline Engine
