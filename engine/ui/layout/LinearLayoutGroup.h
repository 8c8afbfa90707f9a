#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Tavo::inline Engine {

/// How a row or a column sizes its children along one axis.
enum class ChildSizing {
    Keep,     ///< They keep the size they have.
    Content,  ///< They get what they ask for, and the flexible ones share the rest.
    Expand,   ///< As Content, with all of them flexible.
};
TAVO_ENUM(ChildSizing, Keep, Content, Expand)

/// Puts the children in one line.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float value) { Change(_spacing, value); }
    ChildSizing ChildWidth() const { return _childWidth; }
    void SetChildWidth(ChildSizing value) { Change(_childWidth, value); }
    ChildSizing ChildHeight() const { return _childHeight; }
    void SetChildHeight(ChildSizing value) { Change(_childHeight, value); }

    LayoutSize Measure(RectAxis axis) override;

    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

protected:
    explicit LinearLayoutGroup(RectAxis direction) : _direction(direction) {}

private:
    void Arrange(RectAxis axis) override;
    void ArrangeAlong(RectAxis axis);
    void ArrangeAcross(RectAxis axis);
    LayoutSize MeasureChild(const RectTransform& child, RectAxis axis) const;

    RectAxis _direction;
    float _spacing = 0;
    ChildSizing _childWidth = ChildSizing::Keep;
    ChildSizing _childHeight = ChildSizing::Keep;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(RectAxis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(RectAxis::Vertical) {}
};

}  // namespace Tavo::inline Engine
