/*
 * Turns a table's text into row objects by reflection. The header line is resolved to fields
 * first, and each later line then fills a new row of the given class, cell by cell. A single fault
 * abandons the whole table, so callers never get part of one.
 */
#include "game/core/upgrade/UpgradeTable.h"

#include <fmt/format.h>

#include "engine/base/text/Strings.h"
#include "game/core/upgrade/ValueConvertor.h"

namespace Tavo::Game {

List<Shared<UpgradeData>> ParseUpgradeTable(const TextAsset& table, const Type& dataType,
                                            const std::string& prefixKey) {
    const List<std::string> lines = Strings::Split(table.Text, '\n');
    const auto cellsOf = [&](int line) {
        // A blank line has to give no cells, which is how the row loop recognises and skips it.
        const std::string_view text = Strings::Trim(lines[line]);
        return text.empty() ? List<std::string>() : Strings::Split(text, ',');
    };
    const auto faultAt = [&](int line, int column, std::string_view what) {
        // Indexes count from 0 and the message from 1. Blank lines are counted, so the number
        // matches the text file.
        return FormatError(fmt::format("Table {}, line {}, column {}: {}", table.Name(), line + 1, column + 1, what));
    };

    List<const FieldInfo*> columns;
    for (const std::string& name : cellsOf(0)) {
        const FieldInfo* field = dataType.FindField(name);
        if (!field || !field->IsPublic() || field->IsStatic())
            throw faultAt(0, columns.Count(), fmt::format("{} has no field \"{}\".", dataType.Name(), name));
        columns.Add(field);
    }

    List<Shared<UpgradeData>> rows;
    for (int line = 1; line < lines.Count(); ++line) {
        const List<std::string> cells = cellsOf(line);
        if (cells.IsEmpty()) continue;
        // With 4 columns and 3 cells the fault names column 4, the first one missing. Cells beyond
        // the header's columns are ignored.
        if (cells.Count() < columns.Count()) throw faultAt(line, cells.Count(), "The cell is missing.");

        const auto row = dataType.Create().As<Shared<UpgradeData>>();
        for (int column = 0; column < columns.Count(); ++column) {
            try {
                const Type& type = columns[column]->GetType();
                const Value value = ValueConvertor::Convert(cells[column], &type);
                // A cell that converts to null gives the field the default of its type.
                columns[column]->Set(*row, value.IsNull() ? Value::Of(type) : value);
            } catch (const Error& error) {
                // Adds the position to an error from the conversion or from setting the field.
                throw faultAt(line, column, error.what());
            }
        }
        // Set after the cells, so these two override columns of the same names.
        row->PrefixKey = prefixKey;
        row->IsMaxLevel = false;
        rows.Add(row);
    }
    // The last row by position in the text, whatever its ID.
    if (!rows.IsEmpty()) rows.Back()->IsMaxLevel = true;
    return rows;
}

}  // namespace Tavo::Game
