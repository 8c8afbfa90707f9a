#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Tavo::inline Engine {

/// Puts the children in equal cells, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 value) { Change(_cellSize, value); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 value) { Change(_spacing, value); }
    /// 0 for as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int value) { Change(_columns, value); }

    LayoutSize Measure(RectAxis axis) override;

    static void Describe(TypeBuilder<GridLayoutGroup>& type);

private:
    void Arrange(RectAxis axis) override;
    int ColumnsFor(int childCount) const;
    float LengthOf(int cells, RectAxis axis) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    int _columns = 0;
};

}  // namespace Tavo::inline Engine
