#pragma once

#include <string_view>

namespace Tavo::Util {

enum class FileType { Picture, Code, Script, Temp };

namespace FileUtil {

/// Whether the text after the last dot, or all of it, is one of that type's lower-case extensions.
bool FileFormatCheck(std::string_view filePath, FileType type);

/// Also true when there is no such directory.
bool IsDirectoryEmpty(std::string_view path);

}  // namespace FileUtil
}  // namespace Tavo::Util
