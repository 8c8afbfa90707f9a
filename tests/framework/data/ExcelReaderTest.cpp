/*
 * Checks that .xls and .xlsx workbooks give the same tables, that the file's extension decides how
 * it is read, and that unsuitable content is reported as an exception. The last test feeds XML
 * parts straight to the Open XML reader through a callback, with no archive on disk.
 */
#include "framework/data/excel/ExcelReader.h"

#include <gtest/gtest.h>

#include "engine/base/time/DateTime.h"
#include "engine/platform/system/Files.h"
#include "framework/data/excel/OpenXmlWorkbook.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Data::Excel {
namespace {

// The same sheets, written by Python's xlwt and openpyxl.
const std::string Fixture = "tests/framework/data/fixtures/Crops";

// Goes up to the table's ColumnCount, so an expected row needs an entry for every column, with
// nullptr for an empty cell.
List<Value> RowOf(const DataTable& table, int row) {
    List<Value> cells;
    for (int column = 0; column < table.ColumnCount(); ++column) cells.Add(table.Cell(row, column));
    return cells;
}

TEST(ExcelReader, ReadsBothKindsOfWorkbook) {
    // One set of expectations serves both formats. Numbers come back as doubles, such as 3.0, and
    // dates as DateTime.
    for (const char* extension : {".xls", ".xlsx"}) {
        SCOPED_TRACE(extension);
        const DataSet set = ExcelReader::ReadAsDataSet(Fixture + extension);
        ASSERT_EQ(set.Tables.Count(), 3);

        const DataTable& crops = set.Tables[0];
        EXPECT_EQ(crops.TableName, "Crops");
        EXPECT_EQ(crops.RowCount(), 5);
        EXPECT_EQ(RowOf(crops, 1), (List<Value>{"Hay", 3.0, true, DateTime(2024, 6, 15, 13, 45, 30)}));
        EXPECT_EQ(RowOf(crops, 2), (List<Value>{"Maïs 玉米", 2.5, false, nullptr}));
        EXPECT_EQ(RowOf(crops, 4), (List<Value>{nullptr, -1234567.125, nullptr, nullptr}));
        // A sheet without rows still gets its table, so the third sheet keeps index 2.
        EXPECT_EQ(set.Tables[1].RowCount(), 0);
        // The long text does not fit into one record of an .xls file.
        EXPECT_EQ(RowOf(set.Tables[2], 0), (List<Value>{" a & <b> ", std::string(9000, 'x'), "Hay"}));
    }
}

// Case does not matter, and a file named just ".xlsx" counts as having that extension. Another
// extension, such as .csv, leads to the binary reader, so Open XML content fails there. Broken
// content gives FormatError, a missing file IOError.
TEST(ExcelReader, TheExtensionPicksTheReader) {
    const Testing::TempFolder folder;
    const std::string binary = Files::ReadAll(Fixture + ".xls"), openXml = Files::ReadAll(Fixture + ".xlsx");
    EXPECT_EQ(ExcelReader::ReadAsDataSet(folder.Write("a.XLSM", openXml)).Tables.Count(), 3);
    EXPECT_EQ(ExcelReader::ReadAsDataSet(folder.Write(".xlsx", openXml)).Tables.Count(), 3);
    EXPECT_EQ(ExcelReader::ReadAsDataSet(folder.Write("a.csv", binary)).Tables.Count(), 3);
    EXPECT_THROW(ExcelReader::ReadAsDataSet(folder.Write("b.csv", openXml)), FormatError);
    EXPECT_THROW(ExcelReader::ReadAsDataSet(folder.Write("b.xlsx", binary)), FormatError);
    EXPECT_THROW(ExcelReader::ReadAsDataSet(folder.Write("cut.xls", binary.substr(0, 3000))), FormatError);
    EXPECT_THROW(ExcelReader::ReadAsDataSet(folder.Path() / "missing.xls"), IOError);
}

// The sheet is found through its id: "a" leads to the target s.xml, read as xl/s.xml. The runs "a"
// and " " join into "a " with the space kept, the formula cell gives its stored 2, and the error
// cell gives null.
TEST(ExcelReader, ReadsPrefixedXmlWithInlineTextAndFormulas) {
    const Dictionary<std::string, std::string> files = {
        {"xl/_rels/workbook.xml.rels", R"(<R><Relationship Id="a" Type="x/worksheet" Target="s.xml"/></R>)"},
        {"xl/workbook.xml", R"(<x:workbook><x:sheets><x:sheet name="S" r:id="a"/></x:sheets></x:workbook>)"},
        {"xl/s.xml", R"(<x:w><x:sheetData><x:row><x:c t="inlineStr"><x:is><x:r><x:t>a</x:t></x:r><x:r><x:t> </x:t></x:r>
            </x:is></x:c><x:c><x:f>1+1</x:f><x:v>2</x:v></x:c><x:c t="e"><x:v>#N/A</x:v></x:c></x:row></x:sheetData></x:w>)"}};
    const DataSet set = ReadOpenXmlWorkbook([&](const std::string& path) { return files[path]; });
    EXPECT_EQ(RowOf(set.Tables[0], 0), (List<Value>{"a ", 2.0, nullptr}));
}

}  // namespace
}  // namespace Tavo::Data::Excel
