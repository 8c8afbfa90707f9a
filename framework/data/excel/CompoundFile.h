#pragma once

#include <string_view>

#include "engine/base/bytes/Bytes.h"

namespace Tavo::Data::Excel {

/// The named stream of a compound file: the small file system in which an .xls file keeps its workbook.
/// Throws FormatError when the file is damaged or has no such stream.
Bytes ReadCompoundStream(ByteSpan file, std::u16string_view name);

}  // namespace Tavo::Data::Excel
