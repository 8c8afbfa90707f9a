#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/bytes/Bytes.h"

namespace Tavo::Security::MD5Util {

/// 32 lower-case hexadecimal digits.
std::string GetMd5(ByteSpan bytes);
std::string GetMd5(std::string_view text);
std::string GetMd5FormFile(const std::filesystem::path& filePath);

/// Six characters from 0 to 9 and a to v, made from the digest's first four bytes.
std::string GetShortMd5(std::string_view text);

}  // namespace Tavo::Security::MD5Util
