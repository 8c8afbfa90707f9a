/*
 * Helpers for laying out a RectTransform: position, size, corners, anchors and offsets. The
 * setters of a single axis are function objects built by AxesOf from a getter and setter pair,
 * with the axis as an index. The rest are thin functions over the transform, and the forms with
 * fewer arguments forward to the fuller ones.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/extension/scene/AxesOf.h"

namespace Tavo::Extension::inline RectTransformExtension {

// The order matters, as SetAnchor computes with the values: value % 4 picks left, centre, right or
// stretch, and value / 4 picks top, middle, bottom or stretch. StretchLeft, at 12, is column 0 of
// row 3.
enum class AnchorType {
    TopLeft,
    TopCenter,
    TopRight,
    TopStretch,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    MiddleStretch,
    BottomLeft,
    BottomCenter,
    BottomRight,
    BottomStretch,
    StretchLeft,
    StretchCenter,
    StretchRight,
    StretchFill
};

using AnchoredPositionAxes =
    AxesOf<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
// Index 0 is X and 1 is Y; the index must agree with the name, here and in the setters below.
inline constexpr AnchoredPositionAxes::Setter<0> SetAnchoredPositionX;
inline constexpr AnchoredPositionAxes::Setter<1> SetAnchoredPositionY;
/// In spite of their names, these move the position and leave the anchors.
inline constexpr AnchoredPositionAxes::Setter<0> SetAnchorX;
inline constexpr AnchoredPositionAxes::Setter<1> SetAnchorY;

using AnchoredPosition3DAxes =
    AxesOf<RectTransform, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>;
inline constexpr AnchoredPosition3DAxes::Setter<0> SetAnchoredPosition3DX;
inline constexpr AnchoredPosition3DAxes::Setter<1> SetAnchoredPosition3DY;
inline constexpr AnchoredPosition3DAxes::Setter<2> SetAnchoredPosition3DZ;

// Taken from the rectangle itself, not from the offsets, which depend on the anchors.
inline Vector2 GetSize(Ref<RectTransform> rect) { return rect->Rect().Size(); }
// Works with the anchors as they stand at the call, so choose the anchors before the size.
inline void SetWidth(Ref<RectTransform> rect, float width) {
    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, width);
}
inline void SetHeight(Ref<RectTransform> rect, float height) {
    rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
}
void SetSize(Ref<RectTransform> rect, float width, float height);
inline void SetSize(Ref<RectTransform> rect, Vector2 size) { SetSize(rect, size.X, size.Y); }

/// Bottom left, top left, top right, bottom right.
inline std::array<Vector3, 4> GetCorners(Ref<RectTransform> rect, bool isWorldSpace = true) {
    return isWorldSpace ? rect->WorldCorners() : rect->LocalCorners();
}
// The indexes of these four follow the order of GetCorners, clockwise from the bottom left. Each
// call fetches all the corners, so a caller that needs several does better to call GetCorners
// once.
inline Vector3 GetLeftBottomCorner(Ref<RectTransform> rect, bool isWorldSpace = true) {
    return GetCorners(rect, isWorldSpace)[0];
}
inline Vector3 GetLeftTopCorner(Ref<RectTransform> rect, bool isWorldSpace = true) {
    return GetCorners(rect, isWorldSpace)[1];
}
inline Vector3 GetRightTopCorner(Ref<RectTransform> rect, bool isWorldSpace = true) {
    return GetCorners(rect, isWorldSpace)[2];
}
inline Vector3 GetRightBottomCorner(Ref<RectTransform> rect, bool isWorldSpace = true) {
    return GetCorners(rect, isWorldSpace)[3];
}

/// Changes the anchors and nothing else. An unknown preset does nothing.
void SetAnchor(Ref<RectTransform> rect, AnchorType anchorType);
void SetAnchor(Ref<RectTransform> rect, float minX, float minY, float maxX, float maxY);
// Both anchors fall on one point, so the rectangle does not stretch with its parent: 0.5, 0.5 pins
// it to the middle.
inline void SetAnchor(Ref<RectTransform> rect, float x, float y) { SetAnchor(rect, x, y, x, y); }

// Here positive paddings inset the rectangle from its anchors on all four sides.
void SetStretch(Ref<RectTransform> rect, float paddingTop, float paddingBottom, float paddingLeft, float paddingRight);
// With no padding the rectangle covers its parent exactly.
void SetStretchFill(Ref<RectTransform> rect, float padding = 0);

// These write the offsets as they are given, so an inset at the right or the top is negative.
using OffsetMinAxes = AxesOf<RectTransform, &RectTransform::OffsetMin, &RectTransform::SetOffsetMin>;
using OffsetMaxAxes = AxesOf<RectTransform, &RectTransform::OffsetMax, &RectTransform::SetOffsetMax>;
// Left and bottom are the X and Y of the least offset, right and top those of the greatest.
// SetRight(rect, -10) leaves the same right edge as a paddingRight of 10 in SetStretch.
inline constexpr OffsetMinAxes::Setter<0> SetLeft;
inline constexpr OffsetMinAxes::Setter<1> SetBottom;
inline constexpr OffsetMaxAxes::Setter<0> SetRight;
inline constexpr OffsetMaxAxes::Setter<1> SetTop;
void SetHorizontalStretch(Ref<RectTransform> rect, float paddingLeft, float paddingRight);
// Takes the top first, and the top keeps its sign: -10, 10 insets both edges by 10.
void SetVerticalStretch(Ref<RectTransform> rect, float paddingTop, float paddingBottom);

}  // namespace Tavo::Extension::inline RectTransformExtension
