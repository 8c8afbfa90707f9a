/*
 * Turns the XML parts of an Open XML workbook into tables. The parts are reached through a
 * function from path to text, so a zipped file, with Unpack as that function, and an unpacked
 * workbook share one WorkbookReader. Its Read first follows the workbook's relationships, which
 * fill the shared strings, the styles and the paths of the sheets, and then reads the sheets in
 * the order in which the workbook lists them. ValueOf looks up strings and styles, so these must
 * be loaded before a sheet is.
 */
#include "framework/data/excel/OpenXmlWorkbook.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <pugixml.hpp>
#include <zip.h>

#include "engine/base/Numeric.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/time/DateTime.h"
#include "framework/data/excel/CellStyles.h"

namespace Tavo::Data::Excel {
namespace {

/// Writers choose their own namespace prefixes, so names are compared without them.
std::string_view LocalName(std::string_view name) { return name.substr(name.find(':') + 1); }

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view name) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : parent)
        if (LocalName(child.name()) == name) children.push_back(child);
    return children;
}

// Gives a null node when nothing matches. pugixml answers a query on a null node with an empty
// result, so lookups can be chained without checks between them.
pugi::xml_node Child(pugi::xml_node parent, std::string_view name) {
    return parent.find_child([&](pugi::xml_node child) { return LocalName(child.name()) == name; });
}

// The view points into the node's document and lasts no longer than it. An absent attribute gives
// empty text.
std::string_view AttributeText(pugi::xml_node node, std::string_view name) {
    return node.find_attribute([&](pugi::xml_attribute attribute) { return LocalName(attribute.name()) == name; })
        .value();
}

/// A string's own text and that of its formatted runs, without its phonetic hints.
std::string TextOf(pugi::xml_node string) {
    std::string text = Child(string, "t").child_value();
    for (const pugi::xml_node run : Children(string, "r")) text += Child(run, "t").child_value();
    return text;
}

/// "A7" gives 0 and "AB7" 27. No column has more than three letters.
int ColumnOf(std::string_view reference) {
    // For "AB7", A makes 1 and B makes 1 * 26 + 2 = 28, less 1 is 27. A fourth letter is still
    // read so that "AAAA1" gives 18278, which SetCell refuses, and does not pass for column AAA.
    // The cut after it keeps the sum from overflowing. A reference that starts with no capital
    // letter gives -1, which SetCell refuses too.
    int column = 0;
    for (const char letter : reference.substr(0, 4)) {
        if (letter < 'A' || letter > 'Z') break;
        column = column * 26 + (letter - 'A' + 1);
    }
    return column - 1;
}

class WorkbookReader {
public:
    explicit WorkbookReader(const WorkbookArchive& archive) : _archive(archive) {}

    DataSet Read() {
        const pugi::xml_document links = Load("xl/_rels/workbook.xml.rels");
        // The keys are views into links, which therefore has to outlive this table.
        Dictionary<std::string_view, std::string> sheetPaths;
        for (const pugi::xml_node link : Children(links.document_element(), "Relationship")) {
            const std::string_view type = AttributeText(link, "Type");
            const std::string target(AttributeText(link, "Target"));
            // A leading slash counts from the root of the archive: "/xl/styles.xml" and
            // "styles.xml" both give "xl/styles.xml".
            const std::string path = target.starts_with('/') ? target.substr(1) : "xl/" + target;
            if (type.ends_with("/worksheet")) sheetPaths.Set(AttributeText(link, "Id"), path);
            if (type.ends_with("/sharedStrings")) ReadStrings(Load(path).document_element());
            if (type.ends_with("/styles")) ReadStyles(Load(path).document_element());
        }

        const pugi::xml_document workbook = Load("xl/workbook.xml");
        _styles.DaysCountFrom1904 = Child(workbook.document_element(), "workbookPr").attribute("date1904").as_bool();
        DataSet set;
        // A sheet whose relationship is not a worksheet has no path here, and gives no table.
        for (const pugi::xml_node sheet : Children(Child(workbook.document_element(), "sheets"), "sheet"))
            if (const std::string* path = sheetPaths.Find(AttributeText(sheet, "id")))
                ReadSheet(Load(*path).document_element(), set.Tables.Add(DataTable(sheet.attribute("name").value())));
        return set;
    }

private:
    pugi::xml_document Load(const std::string& path) const {
        const std::optional<std::string> text = _archive(path);
        pugi::xml_document document;
        // parse_ws_pcdata_single keeps a text that is nothing but white space, such as a cell with
        // one blank, which pugixml would otherwise drop.
        if (!text ||
            !document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
            throw FormatError("The workbook's " + path + " is missing or damaged.");
        return document;
    }

    void ReadStrings(pugi::xml_node strings) {
        for (const pugi::xml_node string : Children(strings, "si")) _strings.Add(TextOf(string));
    }

    void ReadStyles(pugi::xml_node styles) {
        for (const pugi::xml_node format : Children(Child(styles, "numFmts"), "numFmt"))
            _styles.AddFormat(format.attribute("numFmtId").as_int(), AttributeText(format, "formatCode"));
        for (const pugi::xml_node style : Children(Child(styles, "cellXfs"), "xf"))
            _styles.AddStyle(style.attribute("numFmtId").as_int());
    }

    /// A row or cell that does not say where it stands follows the one before it.
    void ReadSheet(pugi::xml_node sheet, DataTable& table) const {
        int rowNumber = 0;
        for (const pugi::xml_node row : Children(Child(sheet, "sheetData"), "row")) {
            // After a row with r="5", at index 4, a row without r becomes 6. A negative number
            // becomes 0 and so index -1, which SetCell refuses; the subtraction below cannot
            // overflow.
            rowNumber = std::max(0, row.attribute("r").as_int(WrappingAdd(rowNumber, 1)));
            int column = -1;
            for (const pugi::xml_node cell : Children(row, "c")) {
                column = cell.attribute("r") ? ColumnOf(AttributeText(cell, "r")) : column + 1;
                // A cell with a style but no content is skipped, so that it does not stretch the
                // table.
                if (Child(cell, "v") || Child(cell, "is")) table.SetCell(rowNumber - 1, column, ValueOf(cell));
            }
        }
    }

    Value ValueOf(pugi::xml_node cell) const {
        const std::string_view type = AttributeText(cell, "t");
        const pugi::xml_text text = Child(cell, "v").text();
        // Both string forms are settled before the test for empty text, so that an empty string
        // stays a string. An error value or a cell without a value becomes null.
        if (type == "inlineStr") return TextOf(Child(cell, "is"));
        if (type == "str") return std::string(text.get());
        if (type == "e" || text.empty()) return {};
        if (type == "b") return text.as_bool();
        if (type == "d") return DateTime::Parse(text.get());
        if (type == "s") {
            if (!_strings.HasIndex(text.as_int())) throw FormatError("A cell names a text that the workbook lacks.");
            return _strings[text.as_int()];
        }
        const std::optional<double> number = TryParseNumber<double>(text.get());
        if (!number) throw FormatError("A cell of the workbook holds a malformed number.");
        return _styles.CellValue(*number, cell.attribute("s").as_int());
    }

    const WorkbookArchive& _archive;
    CellStyles _styles;
    List<Value> _strings;
};

std::optional<std::string> Unpack(zip_t* archive, const std::string& path) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive, path.c_str(), ZIP_FL_NOCASE),
                                                                  zip_fclose);
    if (!file) return std::nullopt;
    // The size that the archive declares is not trusted.
    std::string text;
    char chunk[16384];
    // zip_fread gives 0 at the end and -1 on failure. A failure drops what was read so far, and
    // Load then throws.
    while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
        if (count < 0) return std::nullopt;
        text.append(chunk, static_cast<std::size_t>(count));
    }
    return text;
}

}  // namespace

DataSet ReadOpenXmlWorkbook(const WorkbookArchive& archive) { return WorkbookReader(archive).Read(); }

DataSet ReadOpenXmlWorkbook(ByteSpan file) {
    // The 0 tells libzip not to free the buffer. It reads the caller's bytes in place, so they
    // must stay until the archive is discarded.
    zip_source_t* source = zip_source_buffer_create(file.data(), file.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) {
        zip_source_free(source);  // Only an archive that opened owns its source.
        throw FormatError("The file is not a workbook.");
    }
    return ReadOpenXmlWorkbook([&](const std::string& path) { return Unpack(archive.get(), path); });
}

}  // namespace Tavo::Data::Excel
