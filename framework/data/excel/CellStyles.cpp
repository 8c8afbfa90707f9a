/*
 * Decides whether a cell's number is a date and converts it if so. A style leads to a format id,
 * and the id to a flag taken from its code or else to the built-in ranges, so formats and styles
 * must be added before cells are valued.
 */
#include "framework/data/excel/CellStyles.h"

#include "engine/base/Numeric.h"
#include "engine/base/time/DateTime.h"

namespace Tavo::Data::Excel {
namespace {

bool IsBuiltInDateFormat(int id) { return (id >= 14 && id <= 22) || (id >= 45 && id <= 47); }

/// Whether a date or time letter stands outside the code's quoted, bracketed and escaped parts.
bool HasDateLetter(std::string_view code) {
    // The character that ends the current quoted or bracketed part, or 0 outside one. The d in
    // [Red]0.00 is thus not taken for a day.
    char closing = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (closing)
            closing = c == closing ? '\0' : closing;
        else if (c == '"' || c == '[')
            closing = c == '"' ? '"' : ']';
        else if (c == '\\' || c == '_' || c == '*')
            ++i;
        else if (std::string_view("ymdhsYMDHS").find(c) != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace

void CellStyles::AddFormat(int formatId, std::string_view code) { _formatShowsDate.Set(formatId, HasDateLetter(code)); }

bool CellStyles::ShowsDate(int style) const {
    if (!_formatOfStyle.HasIndex(style)) return false;
    const bool* custom = _formatShowsDate.Find(_formatOfStyle[style]);
    return custom ? *custom : IsBuiltInDateFormat(_formatOfStyle[style]);
}

Value CellStyles::CellValue(double number, int style) const {
    constexpr double DaysFrom1900To1904 = 1462, LastDay = 2'958'465, MillisecondsPerDay = 86'400'000;
    // The 1900 calendar counts a 29 February that never was, as its day 60.
    const double days = number + (DaysCountFrom1904 ? DaysFrom1900To1904 : number < 60 ? 1 : 0);
    // Day 1 becomes 2 and gives 1 January 1900, while 61 stays and gives 1 March. Negative
    // numbers, NaN and days past the limit remain numbers.
    if (!ShowsDate(style) || !(number >= 0 && days <= LastDay)) return number;
    return DateTime(1899, 12, 30).AddMilliseconds(RoundHalfEven(days * MillisecondsPerDay));
}

}  // namespace Tavo::Data::Excel
