/*
 * Defines tweeners for the anchors, offsets, pivot, position and size of a rect transform. The
 * access aliases name a getter and a setter once, and the tweeners use them whole, in pairs or one
 * component at a time. Size can be reached in two ways: through SizeDelta, or through the
 * rectangle itself with SizeOf and Resize.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/tween/catalogue/kinds/Factories.h"

namespace Tavo::Velora {

// The read half of RectSizeAccess. It is a free function, like Resize, because the size is read
// through Rect and written through a call for each axis, so no single pair of members would do.
inline Vector2 SizeOf(const RectTransform& rect) { return rect.Rect().Size(); }
/// Keeps the anchors, and leaves alone an axis that already has its size.
void Resize(RectTransform& rect, Vector2 size);

using AnchorMinAccess = MemberAccess<RectTransform, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin>;
using AnchorMaxAccess = MemberAccess<RectTransform, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax>;
using OffsetMinAccess = MemberAccess<RectTransform, &RectTransform::OffsetMin, &RectTransform::SetOffsetMin>;
using OffsetMaxAccess = MemberAccess<RectTransform, &RectTransform::OffsetMax, &RectTransform::SetOffsetMax>;
using SizeDeltaAccess = MemberAccess<RectTransform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>;
using RectSizeAccess = MemberAccess<RectTransform, &SizeOf, &Resize>;

// Drives both anchors as one value, with the minimum first and the maximum second. TweenOffset
// below uses the same order.
struct TweenAnchor : AccessTweener<PairAccess<AnchorMinAccess, AnchorMaxAccess>> {};
struct TweenAnchorMin : AccessTweener<AnchorMinAccess> {};
struct TweenAnchorMax : AccessTweener<AnchorMaxAccess> {};
struct TweenAnchoredPosition
    : BoundTweener<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition> {};
// Binds a property of its own, separate from AnchoredPosition above.
struct TweenAnchoredPosition3D
    : BoundTweener<RectTransform, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D> {};
struct TweenOffset : AccessTweener<PairAccess<OffsetMinAccess, OffsetMaxAccess>> {};
struct TweenOffsetMin : AccessTweener<OffsetMinAccess> {};
struct TweenOffsetMax : AccessTweener<OffsetMaxAccess> {};
struct TweenPivot : BoundTweener<RectTransform, &RectTransform::Pivot, &RectTransform::SetPivot> {};
struct TweenSizeDelta : AccessTweener<SizeDeltaAccess> {};
// Works on the X component of SizeDelta, not on the width of the rectangle. For that width, use
// TweenWidthWithCurrentAnchors.
struct TweenWidth : AccessTweener<PartAccess<SizeDeltaAccess, &Vector2::X>> {};
struct TweenHeight : AccessTweener<PartAccess<SizeDeltaAccess, &Vector2::Y>> {};
// Reads through SizeOf and writes through Resize, so a step that changes neither axis makes no
// call that sets a size.
struct TweenSizeWithCurrentAnchors : AccessTweener<RectSizeAccess> {};
// Resize takes a whole size, so the height has to be passed along with the new width. As long as
// it equals the current height, only the horizontal axis is written.
struct TweenWidthWithCurrentAnchors : AccessTweener<PartAccess<RectSizeAccess, &Vector2::X>> {};
struct TweenHeightWithCurrentAnchors : AccessTweener<PartAccess<RectSizeAccess, &Vector2::Y>> {};

// In this list the last argument is spelled like the tweener type, so a search for such a name
// finds both the type and the name given to the macro. Renaming one does not rename the other.
TAVO_TWEEN_FACTORY(TweenAnchor, Anchor, RectTransformExtension, TweenAnchor)
TAVO_TWEEN_FACTORY(TweenAnchorMin, AnchorMin, RectTransformExtension, TweenAnchorMin)
TAVO_TWEEN_FACTORY(TweenAnchorMax, AnchorMax, RectTransformExtension, TweenAnchorMax)
TAVO_TWEEN_FACTORY(TweenAnchoredPosition, AnchoredPosition, RectTransformExtension, TweenAnchoredPosition)
TAVO_TWEEN_FACTORY(TweenAnchoredPosition3D, AnchoredPosition3D, RectTransformExtension, TweenAnchoredPosition3D)
TAVO_TWEEN_FACTORY(TweenOffset, Offset, RectTransformExtension, TweenOffset)
TAVO_TWEEN_FACTORY(TweenOffsetMin, OffsetMin, RectTransformExtension, TweenOffsetMin)
TAVO_TWEEN_FACTORY(TweenOffsetMax, OffsetMax, RectTransformExtension, TweenOffsetMax)
TAVO_TWEEN_FACTORY(TweenPivot, Pivot, RectTransformExtension, TweenPivot)
TAVO_TWEEN_FACTORY(TweenSizeDelta, SizeDelta, RectTransformExtension, TweenSizeDelta)
TAVO_TWEEN_FACTORY(TweenWidth, Width, RectTransformExtension, TweenWidth)
TAVO_TWEEN_FACTORY(TweenHeight, Height, RectTransformExtension, TweenHeight)
TAVO_TWEEN_FACTORY(TweenSizeWithCurrentAnchors, SizeWithCurrentAnchors, RectTransformExtension,
                   TweenSizeWithCurrentAnchors)
TAVO_TWEEN_FACTORY(TweenWidthWithCurrentAnchors, WidthWithCurrentAnchors, RectTransformExtension,
                   TweenWidthWithCurrentAnchors)
TAVO_TWEEN_FACTORY(TweenHeightWithCurrentAnchors, HeightWithCurrentAnchors, RectTransformExtension,
                   TweenHeightWithCurrentAnchors)

}  // namespace Tavo::Velora
