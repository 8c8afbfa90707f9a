#include "framework/data/excel/ExcelReader.h"

#include "engine/base/bytes/Bytes.h"
#include "engine/base/text/Strings.h"
#include "engine/platform/system/Files.h"
#include "framework/data/excel/BinaryWorkbook.h"
#include "framework/data/excel/OpenXmlWorkbook.h"

namespace Tavo::Data::Excel::ExcelReader {

DataSet ReadAsDataSet(const std::filesystem::path& filePath) {
    const Bytes file = BytesOf(Files::ReadAll(filePath));
    // By how the name ends: a name such as ".xlsx" has no extension of its own.
    const std::string name = Strings::ToLower(filePath.filename().string());
    return name.ends_with(".xlsx") || name.ends_with(".xlsm") ? ReadOpenXmlWorkbook(file) : ReadBinaryWorkbook(file);
}

}  // namespace Tavo::Data::Excel::ExcelReader
