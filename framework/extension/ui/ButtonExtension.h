/*
 * Setters for single colours of a button, each a function object made from one template by naming
 * the ColorBlock member it replaces.
 */
#pragma once

#include "engine/ui/controls/Button.h"

namespace Tavo::Extension::inline ButtonExtension {

/// Replaces one colour of the button's set, and returns the button.
template <Color ColorBlock::*State>
struct StateColorSetter {
    Ref<Button> operator()(Ref<Button> button, Color color) const {
        // The set is edited in a local copy and written back whole, which keeps the other colours.
        ColorBlock colors = button->Colors();
        colors.*State = color;
        button->SetColors(colors);
        return button;
    }
};

inline constexpr StateColorSetter<&ColorBlock::NormalColor> SetNormalColor;
inline constexpr StateColorSetter<&ColorBlock::HighlightedColor> SetHighLightedColor;
inline constexpr StateColorSetter<&ColorBlock::PressedColor> SetPressedColor;
inline constexpr StateColorSetter<&ColorBlock::DisabledColor> SetDisabledColor;

}  // namespace Tavo::Extension::inline ButtonExtension
