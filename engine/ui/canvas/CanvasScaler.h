#pragma once

#include "engine/ui/UIComponent.h"

namespace Tavo::inline Engine {

enum class ScreenMatch {
    Width,
    Height,
    Expand,  ///< The canvas is never smaller than the reference.
    Shrink,  ///< The canvas is never larger than the reference.
};
TAVO_ENUM(ScreenMatch, Width, Height, Expand, Shrink)

/// Scales the canvas on its object, so that one layout suits every screen.
class CanvasScaler : public UIComponent {
public:
    Vector2 ReferenceResolution{1080, 1920};
    ScreenMatch Match = ScreenMatch::Width;

    /// Pixels to one unit.
    float ScaleFor(Vector2 screenSize) const;

    static void Describe(TypeBuilder<CanvasScaler>& type);
};

}  // namespace Tavo::inline Engine
