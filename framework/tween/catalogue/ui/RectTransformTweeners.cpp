/*
 * Registers the tweeners for rect transforms and supplies Resize, the setter behind those that
 * work on the actual size of the rectangle. The anchored position and the three "With Current
 * Anchors" entries carry numbers of their own.
 */
#include "framework/tween/catalogue/ui/RectTransformTweeners.h"

#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

// The axes are checked one after the other, and the second check reads the rectangle again after a
// possible first write. Resizing 200 by 50 to {200, 80} makes only the vertical call. The
// comparison is exact, so even a tiny difference causes a write.
void Resize(RectTransform& rect, Vector2 size) {
    if (size.X != rect.Rect().Width) rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.X);
    if (size.Y != rect.Rect().Height) rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, size.Y);
}

void RegisterRectTransformTweeners() {
    // clang-format off
    RegisterTweeners("RectTransform", {
        {TypeOf<TweenAnchor>(), "Anchor"},
        {TypeOf<TweenAnchorMin>(), "Anchor Min"},
        {TypeOf<TweenAnchorMax>(), "Anchor Max"},
        {TypeOf<TweenAnchoredPosition>(), "Anchored Position", -100},
        {TypeOf<TweenAnchoredPosition3D>(), "Anchored Position 3D"},
        {TypeOf<TweenOffset>(), "Offset"},
        {TypeOf<TweenOffsetMin>(), "Offset Min"},
        {TypeOf<TweenOffsetMax>(), "Offset Max"},
        {TypeOf<TweenPivot>(), "Pivot"},
        {TypeOf<TweenSizeDelta>(), "Size Delta"},
        {TypeOf<TweenWidth>(), "Width"},
        {TypeOf<TweenHeight>(), "Height"},
        {TypeOf<TweenSizeWithCurrentAnchors>(), "Size With Current Anchors", -99},
        {TypeOf<TweenWidthWithCurrentAnchors>(), "Width With Current Anchors", -98},
        {TypeOf<TweenHeightWithCurrentAnchors>(), "Height With Current Anchors", -97},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
