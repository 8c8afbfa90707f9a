/*
 * Defines tweeners for the cell size and spacing of layout groups, the sizes of layout elements,
 * and scroll positions. Most bind one getter and one setter of the component. The sizes of a
 * layout element are kept as separate widths and heights, so ElementSizeTweener joins two such
 * pairs into one Vector2.
 */
#pragma once

// Layout groups and elements, and scrolling.

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/tween/catalogue/kinds/Factories.h"

namespace Tavo::Velora {

// Takes its accessors as member pointers in the order get width, set width, get height, set
// height. Keep that order in the aliases below, since swapped getters may still compile and would
// mix up the axes.
template <auto GetWidth, auto SetWidth, auto GetHeight, auto SetHeight>
struct ElementSizeTweener : TweenValueVector2<LayoutElement> {
    // Reads the target on each call and stores nothing, so it also sees changes made elsewhere.
    // Target must be set.
    Vector2 Value() override { return {(*Target.*GetWidth)(), (*Target.*GetHeight)()}; }
    // Makes two separate calls, width first. A value of {100, 40} sets the width to 100 and then
    // the height to 40, and both are written even if one has not changed.
    void SetValue(const Vector2& value) override {
        (*Target.*SetWidth)(value.X);
        (*Target.*SetHeight)(value.Y);
    }
};

struct TweenGridLayoutGroupCellSize
    : BoundTweener<GridLayoutGroup, &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize> {};
struct TweenGridLayoutGroupSpacing
    : BoundTweener<GridLayoutGroup, &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing> {};
struct TweenHorizontalLayoutGroupSpacing
    : BoundTweener<HorizontalLayoutGroup, &HorizontalLayoutGroup::Spacing, &HorizontalLayoutGroup::SetSpacing> {};
struct TweenVerticalLayoutGroupSpacing
    : BoundTweener<VerticalLayoutGroup, &VerticalLayoutGroup::Spacing, &VerticalLayoutGroup::SetSpacing> {};
// The three element tweeners differ only in the accessors they pass, so a change to
// ElementSizeTweener reaches all of them.
struct TweenLayoutElementFlexibleSize
    : ElementSizeTweener<&LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth,
                         &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight> {};
struct TweenLayoutElementMinSize : ElementSizeTweener<&LayoutElement::MinWidth, &LayoutElement::SetMinWidth,
                                                      &LayoutElement::MinHeight, &LayoutElement::SetMinHeight> {};
struct TweenLayoutElementPreferredSize
    : ElementSizeTweener<&LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth,
                         &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight> {};
struct TweenScrollbar : BoundTweener<Scrollbar, &Scrollbar::Value, &Scrollbar::SetValue> {};
struct TweenScrollRectHorizontal : BoundTweener<ScrollRect, &ScrollRect::HorizontalNormalizedPosition,
                                                &ScrollRect::SetHorizontalNormalizedPosition> {};
struct TweenScrollRectVertical
    : BoundTweener<ScrollRect, &ScrollRect::VerticalNormalizedPosition, &ScrollRect::SetVerticalNormalizedPosition> {};
// Moves both directions through one property, where the two tweeners above each bind a property
// for a single direction.
struct TweenScrollRectPosition
    : BoundTweener<ScrollRect, &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition> {};

// The using-declaration after this list needs the name CellSize to exist in Velora already, so it
// has to stay below the line that passes that name.
TAVO_TWEEN_FACTORY(TweenGridLayoutGroupCellSize, CellSize, GridLayoutGroupExtension, TweenCellSize)
TAVO_TWEEN_FACTORY(TweenGridLayoutGroupSpacing, Spacing, GridLayoutGroupExtension, TweenSpacing)
TAVO_TWEEN_FACTORY(TweenHorizontalLayoutGroupSpacing, Spacing, HorizontalLayoutGroupExtension, TweenSpacing)
TAVO_TWEEN_FACTORY(TweenVerticalLayoutGroupSpacing, Spacing, VerticalLayoutGroupExtension, TweenSpacing)
TAVO_TWEEN_FACTORY(TweenLayoutElementFlexibleSize, FlexibleSize, LayoutElementExtension, TweenFlexibleSize)
TAVO_TWEEN_FACTORY(TweenLayoutElementMinSize, MinSize, LayoutElementExtension, TweenMinSize)
TAVO_TWEEN_FACTORY(TweenLayoutElementPreferredSize, PreferredSize, LayoutElementExtension, TweenPreferredSize)
TAVO_TWEEN_FACTORY(TweenScrollbar, Value, ScrollbarExtension, TweenValue)
TAVO_TWEEN_FACTORY(TweenScrollRectHorizontal, Horizontal, ScrollRectExtension, TweenHorizontal)
TAVO_TWEEN_FACTORY(TweenScrollRectVertical, Vertical, ScrollRectExtension, TweenVertical)
TAVO_TWEEN_FACTORY(TweenScrollRectPosition, NormalizedPosition, ScrollRectExtension, TweenNormalizedPosition)

namespace GridLayoutGroupExtension {
using Velora::CellSize;
}

}  // namespace Tavo::Velora
