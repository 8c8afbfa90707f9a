/*
 * Gives layout groups their shared geometry: which children take part, how much room the padding
 * leaves, and where content starts. Positions are counted from the group's left or top, and Place
 * turns them into anchored positions, whose Y grows upward. Each call to Place deals with one axis
 * and keeps the child's size and position on the other.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Tavo::inline Engine {

List<Ref<RectTransform>> LayoutGroup::ArrangedChildren() const {
    List<Ref<RectTransform>> children;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const auto rect = child.As<RectTransform>();
        const auto element = child->GetComponent<LayoutElement>();
        const bool isIgnored = element && element->Enabled() && element->IgnoreLayout();
        if (rect && rect->GetSceneObject()->ActiveSelf() && !isIgnored) children.Add(rect);
    }
    return children;
}

float LayoutGroup::PaddingAlong(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? _padding.Horizontal() : _padding.Vertical();
}

float LayoutGroup::RoomAlong(RectAxis axis) const {
    return GetRectTransform()->Rect().Size()[static_cast<int>(axis)] - PaddingAlong(axis);
}

// With a left padding of 5, room for 100 and content of 60, a centred point gives 5 + 40 * 0.5 =
// 25. Vertically the point is flipped, because its Y counts from the bottom.
float LayoutGroup::StartOf(RectAxis axis, float contentSize) const {
    const Vector2 point = PointOf(_childAlignment);
    const float spare = RoomAlong(axis) - contentSize;
    return axis == RectAxis::Horizontal ? _padding.Left + spare * point.X : _padding.Top + spare * (1 - point.Y);
}

void LayoutGroup::Place(RectTransform& child, RectAxis axis, float start, float size) {
    // Read before the anchors move, since a rectangle that stretches with its parent changes size
    // with them. Once both anchors meet in one point, the size delta is the size itself.
    const Vector2 oldSize = child.Rect().Size();
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    const Vector2 position = child.AnchoredPosition();
    if (axis == RectAxis::Horizontal) {
        child.SetSizeDelta({size, oldSize.Y});
        child.SetAnchoredPosition({start + size * child.Pivot().X, position.Y});
    } else {
        child.SetSizeDelta({oldSize.X, size});
        // A start of 10 and a size of 20 with the pivot halfway up give -10 - 10 = -20.
        child.SetAnchoredPosition({position.X, -start - size * (1 - child.Pivot().Y)});
    }
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<LayoutController>()
        .StoredProperty("Padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
        .StoredProperty("ChildAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

}  // namespace Tavo::inline Engine
