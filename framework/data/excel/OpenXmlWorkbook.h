#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/bytes/Bytes.h"
#include "framework/data/excel/DataSet.h"

namespace Tavo::Data::Excel {

/// Reads an .xlsx or .xlsm file. A formula gives the result that was saved with it.
/// Throws FormatError for anything else, and for a damaged workbook.
DataSet ReadOpenXmlWorkbook(ByteSpan file);

/// The text of a file inside the workbook's archive, such as "xl/workbook.xml"; nothing when it is absent.
using WorkbookArchive = std::function<std::optional<std::string>(const std::string& path)>;

/// The same for a workbook that is already unpacked.
DataSet ReadOpenXmlWorkbook(const WorkbookArchive& archive);

}  // namespace Tavo::Data::Excel
