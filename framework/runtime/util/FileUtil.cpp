#include "framework/runtime/util/FileUtil.h"

#include <algorithm>
#include <span>

#include "engine/base/io/FileInfo.h"

namespace Tavo::Util::FileUtil {
namespace {

constexpr std::string_view FileFormatPicture[] = {"jpg", "jpeg", "bmp", "png", "tga", "psd", "gif", "tiff"};
constexpr std::string_view FileFormatCode[] = {"cs", "js", "shader", "cginc"};
constexpr std::string_view FileFormatScript[] = {"lua"};
constexpr std::string_view FileFormatTemp[] = {"meta"};

std::span<const std::string_view> ExtensionsOf(FileType type) {
    switch (type) {
        case FileType::Picture: return FileFormatPicture;
        case FileType::Code: return FileFormatCode;
        case FileType::Script: return FileFormatScript;
        case FileType::Temp: return FileFormatTemp;
    }
    return {};
}

}  // namespace

bool FileFormatCheck(std::string_view filePath, FileType type) {
    return std::ranges::count(ExtensionsOf(type), filePath.substr(filePath.rfind('.') + 1)) > 0;
}

bool IsDirectoryEmpty(std::string_view path) {
    const DirectoryInfo directory(path);
    return !directory.Exists() || directory.IsEmpty();
}

}  // namespace Tavo::Util::FileUtil
