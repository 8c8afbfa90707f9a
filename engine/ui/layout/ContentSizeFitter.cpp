/*
 * Applies the preferred size from Layout::Measure along the axes that are switched on.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

namespace Tavo::inline Engine {

void ContentSizeFitter::Arrange(RectAxis axis) {
    // The horizontal call comes first in a rebuild, so the height is measured with the new width
    // in place.
    if (axis == RectAxis::Horizontal ? _fitsWidth : _fitsHeight)
        GetRectTransform()->SetSizeWithCurrentAnchors(axis, Layout::Measure(*this, axis).Preferred);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Base<LayoutController>()
        .StoredProperty("FitWidth", &ContentSizeFitter::FitWidth, &ContentSizeFitter::SetFitWidth)
        .StoredProperty("FitHeight", &ContentSizeFitter::FitHeight, &ContentSizeFitter::SetFitHeight);
}

}  // namespace Tavo::inline Engine
