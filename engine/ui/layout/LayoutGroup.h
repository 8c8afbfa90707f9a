#pragma once

#include "engine/base/maths/RectOffset.h"
#include "engine/ui/layout/LayoutController.h"

namespace Tavo::inline Engine {

/// Places its object's active children. It takes over their anchors.
class LayoutGroup : public LayoutController, public ILayoutContent {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset value) { Change(_padding, value); }
    /// Where the children go when they do not fill the room.
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment value) { Change(_childAlignment, value); }

    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    List<Ref<RectTransform>> ArrangedChildren() const;
    float PaddingAlong(RectAxis axis) const;
    /// The size inside the padding.
    float RoomAlong(RectAxis axis) const;
    /// Where content of that size starts, from the left or the top.
    float StartOf(RectAxis axis, float contentSize) const;
    /// `start` is from the group's left or top.
    static void Place(RectTransform& child, RectAxis axis, float start, float size);

private:
    RectOffset _padding;
    Alignment _childAlignment = Alignment::TopLeft;
};

}  // namespace Tavo::inline Engine
