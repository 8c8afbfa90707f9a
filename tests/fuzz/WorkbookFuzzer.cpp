#include "engine/base/text/Strings.h"
#include "framework/data/excel/BinaryWorkbook.h"
#include "framework/data/excel/OpenXmlWorkbook.h"

using namespace Tavo;
using namespace Tavo::Data::Excel;

namespace {

/// An archive's checksums would stop every mutation short of the XML, so the input may also be an unpacked workbook:
/// paths and contents, parted by '|'.
DataSet ReadUnpacked(ByteSpan input) {
    const List<std::string> parts = Strings::Split(TextOf(input), '|');
    return ReadOpenXmlWorkbook([&](const std::string& path) -> std::optional<std::string> {
        const int at = parts.IndexOf(path);
        if (at < 0 || !parts.HasIndex(at + 1)) return std::nullopt;
        return parts[at + 1];
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Reader = DataSet (*)(ByteSpan);
    for (const Reader read : std::initializer_list<Reader>{ReadBinaryWorkbook, ReadOpenXmlWorkbook, ReadUnpacked}) {
        try {
            read({data, size});
        } catch (const FormatError&) {
        }
    }
    return 0;
}
