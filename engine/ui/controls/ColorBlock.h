#pragma once

#include "engine/base/maths/Color.h"

namespace Tavo::inline Engine {

/// The tint of a control's graphic in each of its states.
struct ColorBlock {
    Color NormalColor = Color::White();
    Color HighlightedColor{0.96f, 0.96f, 0.96f};
    Color PressedColor{0.82f, 0.82f, 0.82f};
    Color SelectedColor = Color::White();
    Color DisabledColor{0.62f, 0.62f, 0.62f};
    float ColorMultiplier = 1;
    float FadeDuration = 0.1f;  ///< In real seconds.

    bool operator==(const ColorBlock&) const = default;
    static void Describe(TypeBuilder<ColorBlock>& type);
};

}  // namespace Tavo::inline Engine
