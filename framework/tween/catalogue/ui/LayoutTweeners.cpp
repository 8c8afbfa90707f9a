/*
 * Registers the layout tweeners and the scrolling tweeners in two separate groups. In the layout
 * group the label "Spacing" stands for three types, one for each kind of layout group.
 */
#include "framework/tween/catalogue/ui/LayoutTweeners.h"

#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

void RegisterLayoutTweeners() {
    // clang-format off
    RegisterTweeners("UI Layout", {
        {TypeOf<TweenGridLayoutGroupCellSize>(), "Cell Size"},
        {TypeOf<TweenGridLayoutGroupSpacing>(), "Spacing"},
        {TypeOf<TweenHorizontalLayoutGroupSpacing>(), "Spacing"},
        {TypeOf<TweenVerticalLayoutGroupSpacing>(), "Spacing"},
        {TypeOf<TweenLayoutElementFlexibleSize>(), "Flexible Size"},
        {TypeOf<TweenLayoutElementMinSize>(), "Min Size"},
        {TypeOf<TweenLayoutElementPreferredSize>(), "Preferred Size"},
    });
    // A second call, because one call takes a single group name. A new scrolling tweener belongs
    // in this list, not in the one above.
    RegisterTweeners("UI Scroll", {
        {TypeOf<TweenScrollbar>(), "Value"},
        {TypeOf<TweenScrollRectHorizontal>(), "Horizontal"},
        {TypeOf<TweenScrollRectVertical>(), "Vertical"},
        {TypeOf<TweenScrollRectPosition>(), "Position"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
