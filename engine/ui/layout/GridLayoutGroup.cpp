/*
 * Arranges children in equal cells. ColumnsFor settles the number of columns and LengthOf turns
 * cells into a length; Measure and Arrange share both, so they count alike. Rows follow from
 * columns, so the height depends on the width.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/base/Numeric.h"

namespace Tavo::inline Engine {

namespace {

// Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
int RowsFor(int childCount, int columns) { return (childCount + columns - 1) / columns; }

}  // namespace

LayoutSize GridLayoutGroup::Measure(RectAxis axis) {
    const int count = ArrangedChildren().Count();
    const auto length = [&](int cells) { return LengthOf(cells, axis) + PaddingAlong(axis); };
    // With free columns the width asks for one column at least and prefers a near square: 4
    // columns for 10 children.
    if (axis == RectAxis::Horizontal && _columns <= 0) return {length(1), length(CeilTo(std::sqrt(count))), 0};
    const float size = length(axis == RectAxis::Horizontal ? ColumnsFor(count) : RowsFor(count, ColumnsFor(count)));
    return {size, size, 0};
}

void GridLayoutGroup::Arrange(RectAxis axis) {
    const auto children = ArrangedChildren();
    const int columns = ColumnsFor(children.Count());
    const bool isAcross = axis == RectAxis::Horizontal;
    const float start = StartOf(axis, LengthOf(isAcross ? columns : RowsFor(children.Count(), columns), axis));
    const float size = _cellSize[static_cast<int>(axis)];
    const float step = size + _spacing[static_cast<int>(axis)];
    // In 3 columns, index 7 lands in column 1 of row 2, counted from 0.
    for (int index = 0; index < children.Count(); ++index)
        Place(*children[index], axis, start + step * (isAcross ? index % columns : index / columns), size);
}

int GridLayoutGroup::ColumnsFor(int childCount) const {
    // The last cell needs no gap, hence the extra spacing: (320 + 10) / 110 fits 3 cells of 100.
    // The 0.01 absorbs rounding errors.
    const int fitting = FloorTo((RoomAlong(RectAxis::Horizontal) + _spacing.X + 0.01f) / (_cellSize.X + _spacing.X));
    // At least 1, even without children, since rows are found by dividing by it.
    return std::max(1, std::min(_columns > 0 ? _columns : fitting, childCount));
}

float GridLayoutGroup::LengthOf(int cells, RectAxis axis) const {
    const int index = static_cast<int>(axis);
    return cells * _cellSize[index] + std::max(cells - 1, 0) * _spacing[index];
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .StoredProperty("CellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .StoredProperty("Spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
        .StoredProperty("Columns", &GridLayoutGroup::Columns, &GridLayoutGroup::SetColumns);
}

}  // namespace Tavo::inline Engine
