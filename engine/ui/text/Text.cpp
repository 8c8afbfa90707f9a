/*
 * Passes a label's size and line multiple to the layout settings unconverted, and registers both
 * as stored properties.
 */
#include "engine/ui/text/Text.h"

namespace Tavo::inline Engine {

void Text::ApplyMetrics(TextSettings& settings) const {
    settings.Style.Size = _fontSize;
    settings.LineHeight = _lineSpacing;
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<TextGraphic>()
        .StoredProperty("FontSize", &Text::FontSize, &Text::SetFontSize)
        .StoredProperty("LineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
}

}  // namespace Tavo::inline Engine
