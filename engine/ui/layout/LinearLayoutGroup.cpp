/*
 * Measures and places children in a row or a column. Along the direction their sizes add up, and
 * across it the largest one counts. Arranging measures the children again, then shares out the
 * group's length along the line, or fits each child to the room by itself across it. Both passes
 * read child sizes through MeasureChild, so they agree on the sizing mode.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Tavo::inline Engine {

LayoutSize LinearLayoutGroup::Measure(RectAxis axis) {
    const auto combine = [&](float a, float b) { return axis == _direction ? a + b : std::max(a, b); };
    const auto children = ArrangedChildren();
    LayoutSize total;
    for (const Ref<RectTransform>& child : children) {
        const LayoutSize size = MeasureChild(*child, axis);
        total = {combine(total.Min, size.Min), combine(total.Preferred, size.Preferred),
                 combine(total.Flexible, size.Flexible)};
    }
    // Three children have two gaps between them; the max keeps an empty group from counting minus
    // one.
    const float gaps = PaddingAlong(axis) + (axis == _direction ? _spacing * std::max(children.Count() - 1, 0) : 0);
    return {total.Min + gaps, total.Preferred + gaps, total.Flexible};
}

void LinearLayoutGroup::Arrange(RectAxis axis) { axis == _direction ? ArrangeAlong(axis) : ArrangeAcross(axis); }

void LinearLayoutGroup::ArrangeAlong(RectAxis axis) {
    const LayoutSize total = Measure(axis);
    // The total from Measure includes padding and spacing, so the length it is compared with must
    // include the padding too.
    const float length = RoomAlong(axis) + PaddingAlong(axis);
    // How far the children get from minimum to preferred, the same fraction for all. With a total
    // minimum of 100, a preferred 200 and a length of 150 it is 0.5, so a child asking for 40 to
    // 60 gets 50.
    const float satisfaction = Mathf::InverseLerp(total.Min, total.Preferred, length);
    const float spare = total.Flexible > 0 ? std::max(length - total.Preferred, 0.0f) : 0;
    float start = StartOf(axis, Mathf::Lerp(total.Min, total.Preferred, satisfaction) + spare - PaddingAlong(axis));
    for (const Ref<RectTransform>& child : ArrangedChildren()) {
        const LayoutSize asked = MeasureChild(*child, axis);
        // A spare 60 between children with flexible sizes 1 and 2 goes out as 20 and 40.
        const float share = spare > 0 ? spare * asked.Flexible / total.Flexible : 0;
        const float size = Mathf::Lerp(asked.Min, asked.Preferred, satisfaction) + share;
        Place(*child, axis, start, size);
        start += size + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(RectAxis axis) {
    for (const Ref<RectTransform>& child : ArrangedChildren()) {
        const LayoutSize asked = MeasureChild(*child, axis);
        // With room for 200, a child asking for 50 to 120 gets 120, or 200 if it is flexible. With
        // room for 30 it still gets 50 and sticks out.
        const float size =
            Mathf::Clamp(RoomAlong(axis), asked.Min, asked.Flexible > 0 ? Mathf::Infinity : asked.Preferred);
        Place(*child, axis, StartOf(axis, size), size);
    }
}

LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, RectAxis axis) const {
    const ChildSizing sizing = axis == RectAxis::Horizontal ? _childWidth : _childHeight;
    if (sizing == ChildSizing::Keep) {
        // Equal minimum and preferred sizes with no flexibility make every later formula return
        // the present size.
        const float size = child.Rect().Size()[static_cast<int>(axis)];
        return {size, size, 0};
    }
    LayoutSize size = Layout::Measure(child, axis);
    if (sizing == ChildSizing::Expand) size.Flexible = std::max(size.Flexible, 1.0f);
    return size;
}

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .StoredProperty("Spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing)
        .StoredProperty("ChildWidth", &LinearLayoutGroup::ChildWidth, &LinearLayoutGroup::SetChildWidth)
        .StoredProperty("ChildHeight", &LinearLayoutGroup::ChildHeight, &LinearLayoutGroup::SetChildHeight);
}

}  // namespace Tavo::inline Engine
