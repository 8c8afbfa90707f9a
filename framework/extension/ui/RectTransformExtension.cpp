/*
 * Sizes, anchors and pads a RectTransform. Presets are turned into anchor numbers and go through
 * the same SetAnchor as explicit ones.
 */
#include "framework/extension/ui/RectTransformExtension.h"

namespace Tavo::Extension::inline RectTransformExtension {

void SetSize(Ref<RectTransform> rect, float width, float height) {
    SetWidth(rect, width);
    SetHeight(rect, height);
}

void SetAnchor(Ref<RectTransform> rect, AnchorType anchorType) {
    // Keeps a value cast from some other number from indexing outside the two tables below.
    if (anchorType < AnchorType::TopLeft || anchorType > AnchorType::StretchFill) return;

    // The presets are four rows of four. Each entry is the least and the greatest anchor along its axis.
    constexpr std::array<Vector2, 4> columns{{{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}}};
    // Y grows upwards, so the top row is at 1 and the bottom row at 0.
    constexpr std::array<Vector2, 4> rows{{{1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 1}}};
    // TopStretch is 3: column 3 spans x from 0 to 1, and row 0 holds y at 1.
    const auto [minX, maxX] = columns[static_cast<int>(anchorType) % 4];
    const auto [minY, maxY] = rows[static_cast<int>(anchorType) / 4];
    SetAnchor(rect, minX, minY, maxX, maxY);
}

void SetAnchor(Ref<RectTransform> rect, float minX, float minY, float maxX, float maxY) {
    rect->SetAnchorMin({minX, minY});
    rect->SetAnchorMax({maxX, maxY});
}

void SetStretch(Ref<RectTransform> rect, float paddingTop, float paddingBottom, float paddingLeft, float paddingRight) {
    // The greatest offset is measured from the upper right anchor, so insets there are negated: a
    // padding of 10 all round gives (10, 10) and (-10, -10).
    rect->SetOffsets({paddingLeft, paddingBottom}, {-paddingRight, -paddingTop});
}

void SetStretchFill(Ref<RectTransform> rect, float padding) {
    SetAnchor(rect, AnchorType::StretchFill);
    SetStretch(rect, padding, padding, padding, padding);
}

void SetHorizontalStretch(Ref<RectTransform> rect, float paddingLeft, float paddingRight) {
    SetLeft(rect, paddingLeft);
    SetRight(rect, paddingRight);
}

void SetVerticalStretch(Ref<RectTransform> rect, float paddingTop, float paddingBottom) {
    SetBottom(rect, paddingBottom);
    SetTop(rect, paddingTop);
}

}  // namespace Tavo::Extension::inline RectTransformExtension
