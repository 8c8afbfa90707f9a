/*
 * Compares the screen with the reference on each axis and lets the match mode pick the ratio to
 * scale by.
 */
#include "engine/ui/canvas/CanvasScaler.h"

namespace Tavo::inline Engine {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const float byWidth = screenSize.X / std::max(ReferenceResolution.X, 1.0f);
    const float byHeight = screenSize.Y / std::max(ReferenceResolution.Y, 1.0f);
    // With a reference of 1080 by 1920, a screen of 2160 by 1920 gives 2 and 1.
    switch (Match) {
        case ScreenMatch::Height: return byHeight;
        case ScreenMatch::Expand: return std::min(byWidth, byHeight);
        case ScreenMatch::Shrink: return std::max(byWidth, byHeight);
        default: return byWidth;
    }
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Base<UIComponent>()
        .Field("ReferenceResolution", &CanvasScaler::ReferenceResolution)
        .Field("Match", &CanvasScaler::Match);
}

}  // namespace Tavo::inline Engine
