#pragma once

#include <string_view>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/containers/List.h"
#include "engine/base/value/Value.h"

namespace Tavo::Data::Excel {

/// A workbook stores a date as a count of days. Only the number format of the cell's style tells it from a number.
class CellStyles {
public:
    bool DaysCountFrom1904 = false;

    void AddFormat(int formatId, std::string_view code);
    /// Styles are numbered in the order in which they are added.
    void AddStyle(int formatId) { _formatOfStyle.Add(formatId); }

    /// A DateTime when the style shows a date or a time, and otherwise the number.
    Value CellValue(double number, int style) const;

private:
    bool ShowsDate(int style) const;

    Dictionary<int, bool> _formatShowsDate;
    List<int> _formatOfStyle;
};

}  // namespace Tavo::Data::Excel
