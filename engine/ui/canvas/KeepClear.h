#pragma once

#include <vector>

#include "engine/ui/UIComponent.h"

namespace Tavo::inline Engine {

/// Marks a widget that labels in the world keep clear of, as they keep clear of the view's edges: a `KeepInView` label
/// whose rectangle would cross any graphic at or below this one, as the screen shows it, is not drawn. So a name that
/// passes under the top bar is hidden rather than covered, and shows again as soon as it is clear.
///
/// Only graphics that are active and enabled count. Their rectangles are taken as each frame was laid out, since a list
/// that fills itself again puts its items in place only at the layout, so labels go by the frame before.
class KeepClear : public UIComponent {
public:
    /// Whether a rectangle, in screen pixels from the bottom left, crosses any enabled widget's graphics.
    static bool Covers(const Rect& screen);

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<KeepClear>& type);

private:
    void TakePieces();

    std::vector<Rect> _pieces;  ///< Its graphics' rectangles on the screen.
};

}  // namespace Tavo::inline Engine
