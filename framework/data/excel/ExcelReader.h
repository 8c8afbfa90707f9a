#pragma once

#include <filesystem>

#include "framework/data/excel/DataSet.h"

namespace Tavo::Data::Excel::ExcelReader {

/// Reads a workbook, one table to a sheet: as Open XML when its name ends in .xlsx or .xlsm, and otherwise as .xls.
/// Throws IOError for a file that cannot be opened, and FormatError for one that is no such workbook.
DataSet ReadAsDataSet(const std::filesystem::path& filePath);

}  // namespace Tavo::Data::Excel::ExcelReader
