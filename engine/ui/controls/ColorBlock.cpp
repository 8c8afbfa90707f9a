/*
 * Registers the tints, the multiplier and the fade time under their names. A field added to the
 * struct has to be added here too, or reflection does not know of it.
 */
#include "engine/ui/controls/ColorBlock.h"

#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
    type.Field("NormalColor", &ColorBlock::NormalColor)
        .Field("HighlightedColor", &ColorBlock::HighlightedColor)
        .Field("PressedColor", &ColorBlock::PressedColor)
        .Field("SelectedColor", &ColorBlock::SelectedColor)
        .Field("DisabledColor", &ColorBlock::DisabledColor)
        .Field("ColorMultiplier", &ColorBlock::ColorMultiplier)
        .Field("FadeDuration", &ColorBlock::FadeDuration);
}

}  // namespace Tavo::inline Engine
