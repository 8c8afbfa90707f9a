#pragma once

#include "engine/base/bytes/Bytes.h"
#include "framework/data/excel/DataSet.h"

namespace Tavo::Data::Excel {

/// Reads an .xls file (BIFF8). A formula gives the result that was saved with it.
/// Throws FormatError for anything else, and for a damaged or enciphered workbook.
DataSet ReadBinaryWorkbook(ByteSpan file);

}  // namespace Tavo::Data::Excel
