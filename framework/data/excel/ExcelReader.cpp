#include "framework/data/excel/ExcelReader.h"

#include "engine/base/bytes/Bytes.h"
#include "engine/base/text/Strings.h"
#include "engine/platform/system/Files.h"
#include "framework/data/excel/BinaryWorkbook.h"
#include "framework/data/excel/OpenXmlWorkbook.h"

namespace Tavo::Data::Excel::ExcelReader {

DataSet ReadAsDataSet(const std::filesystem::path& filePath) {
    const Bytes file = BytesOf(Files::ReadAll(filePath));
    const std::string extension = Strings::ToLower(filePath.extension().string());
    return extension == ".xlsx" || extension == ".xlsm" ? ReadOpenXmlWorkbook(file) : ReadBinaryWorkbook(file);
}

}  // namespace Tavo::Data::Excel::ExcelReader
