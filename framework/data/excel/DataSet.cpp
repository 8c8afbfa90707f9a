/*
 * Keeps a sheet's cells sparsely: SetCell stores a value and stretches the counts to cover it, and
 * Cell checks an index against those counts and gives null for a place inside them that was never
 * set.
 */
#include "framework/data/excel/DataSet.h"

#include <algorithm>

namespace Tavo::Data::Excel {

Value DataTable::Cell(int row, int column) const {
    if (row < 0 || row >= _rowCount) ThrowBadIndex(row, _rowCount);
    if (column < 0 || column >= _columnCount) ThrowBadIndex(column, _columnCount);
    const Value* cell = _cells.Find({row, column});
    return cell ? *cell : Value();
}

void DataTable::SetCell(int row, int column, Value value) {
    constexpr int MaxRows = 1 << 20, MaxColumns = 1 << 14;
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        throw FormatError("The workbook has a cell outside its sheet.");
    _cells.Set({row, column}, std::move(value));
    // Setting row 4 of an empty table makes the count 5.
    _rowCount = std::max(_rowCount, row + 1);
    _columnCount = std::max(_columnCount, column + 1);
}

}  // namespace Tavo::Data::Excel
