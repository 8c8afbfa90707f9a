#pragma once

#include <string_view>

#include "engine/base/io/FileInfo.h"

/// A renamed file stays in its directory, and never replaces another: that raises IOError.
namespace Tavo::Extension::FileInfoExtension {

FileInfo& Rename(FileInfo& fileInfo, std::string_view newName);
/// Keeps the extension.
FileInfo& RenameFileWithoutExtension(FileInfo& fileInfo, std::string_view newName);

/// The extension may be given with or without its dot.
FileInfo& ChangeExtension(FileInfo& fileInfo, std::string_view newExtension);
List<FileInfo>& ChangeExtensions(List<FileInfo>& fileInfos, std::string_view newExtension);

void Delete(const List<FileInfo>& fileInfos);

}  // namespace Tavo::Extension::FileInfoExtension
