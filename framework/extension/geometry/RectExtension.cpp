/*
 * Grows, shrinks and divides rectangles without changing the one passed in. Every form of growing
 * and shrinking ends in one addition of offsets, and every split picks a column and a row for one
 * shared cell formula.
 */
#include "framework/extension/geometry/RectExtension.h"

#include "engine/base/Error.h"
#include "engine/base/Numeric.h"

namespace Tavo::Extension::inline RectExtension {
namespace {

Rect Cell(const Rect& rect, float width, float height, int column, int row) {
    return {rect.X + width * column, rect.Y + height * row, width, height};
}

}  // namespace

Rect Expand(const Rect& rect, const Rect& expandRect) {
    return {rect.Position() - expandRect.Position(), rect.Size() + expandRect.Size()};
}

Rect Reduce(const Rect& rect, const Rect& reduceRect) {
    // Negating all four amounts turns the growth into its inverse.
    return Expand(rect, {-reduceRect.Position(), -reduceRect.Size()});
}

Rect Expand(const Rect& rect, float expandSize) {
    // The size grows by double because both sides move: x 0 and width 10, expanded by 1, become -1
    // and 12.
    return Expand(rect, {expandSize, expandSize, 2 * expandSize, 2 * expandSize});
}

Rect Reduce(const Rect& rect, float reduceSize) { return Expand(rect, -reduceSize); }

Rect SplitHorizontal(const Rect& rect, int index, int count) {
    return Cell(rect, rect.Width / count, rect.Height, index, 0);
}

Rect SplitVertical(const Rect& rect, int index, int count) {
    return Cell(rect, rect.Width, rect.Height / count, 0, index);
}

Rect SplitGrid(const Rect& rect, float width, float height, int index) {
    const double fitting = double{rect.Width} / width;
    // A cell width of 0 gives infinity or not-a-number, and a cell wider than the rectangle gives
    // 0. Both end as one column, so the division by columns below stays valid.
    const int columns = std::isfinite(fitting) ? std::max(TruncateTo(fitting), 1) : 1;
    return Cell(rect, width, height, index % columns, index / columns);
}

Rect SplitTableGrid(const Rect& rect, int columnCount, float rowHeight, int index) {
    if (columnCount < 1) throw ArgumentError("A table has at least one column.");
    // Cells stretch to fill the width: with 3 columns, index 4 is column 1 of row 1.
    return Cell(rect, rect.Width / columnCount, rowHeight, index % columnCount, index / columnCount);
}

}  // namespace Tavo::Extension::inline RectExtension
