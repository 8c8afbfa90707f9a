/*
 * Replaces parts of a measured layout size with an object's own numbers, and registers those
 * numbers as stored properties.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Tavo::inline Engine {

// Edits `size` in place, so it must already hold the content's answer. Zero counts as a request
// and only a negative value leaves a part alone: with a _min of {-1, 0}, the horizontal pass keeps
// Min and the vertical one sets it to 0.
void LayoutElement::Override(LayoutSize& size, RectAxis axis) const {
    const int index = static_cast<int>(axis);
    if (_min[index] >= 0) size.Min = _min[index];
    if (_preferred[index] >= 0) size.Preferred = _preferred[index];
    if (_flexible[index] >= 0) size.Flexible = _flexible[index];
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Base<UIComponent>()
        .StoredProperty("MinWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .StoredProperty("MinHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .StoredProperty("PreferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
        .StoredProperty("PreferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
        .StoredProperty("FlexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .StoredProperty("FlexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .StoredProperty("IgnoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);
}

}  // namespace Tavo::inline Engine
