#pragma once

#include <string>
#include <utility>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/containers/List.h"
#include "engine/base/value/Value.h"

namespace Tavo::Data::Excel {

/// One sheet, from A1 to its last used row and column. A cell is text, a double, a bool, a DateTime or null.
class DataTable {
public:
    std::string TableName;

    explicit DataTable(std::string name) : TableName(std::move(name)) {}

    int RowCount() const { return _rowCount; }
    int ColumnCount() const { return _columnCount; }

    /// Rows and columns count from 0. Throws OutOfRangeError outside the table.
    Value Cell(int row, int column) const;
    /// Grows the table to hold the cell. Throws FormatError for a place that no sheet has.
    void SetCell(int row, int column, Value value);

private:
    Dictionary<std::pair<int, int>, Value> _cells;
    int _rowCount = 0;
    int _columnCount = 0;
};

struct DataSet {
    List<DataTable> Tables;
};

}  // namespace Tavo::Data::Excel
