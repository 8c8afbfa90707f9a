/*
 * Hashes bytes, text or a whole file with MD5 and gives hexadecimal text, or a six-character code.
 */
#include "framework/security/MD5Util.h"

#include <cstdlib>

#include "engine/base/bytes/Digest.h"
#include "engine/platform/system/Files.h"

namespace Tavo::Security::MD5Util {

std::string GetMd5(ByteSpan bytes) { return HexText(Digest(DigestAlgorithm::Md5, bytes)); }
std::string GetMd5(std::string_view text) { return GetMd5(BytesOf(text)); }
std::string GetMd5FormFile(const std::filesystem::path& filePath) { return GetMd5(Files::ReadAll(filePath)); }

std::string GetShortMd5(std::string_view text) {
    const auto head = static_cast<std::int32_t>(std::stoul(GetMd5(text).substr(0, 8), nullptr, 16));
    // Widening first lets the lowest 32-bit value lose its sign without overflow.
    const std::int64_t magnitude = std::abs(std::int64_t{head});
    std::string code;
    // Five bits a character, from bit 29 down. Digits ffffffff read as -1, magnitude 1, and give
    // "000001".
    for (int shift = 25; shift >= 0; shift -= 5) code += "0123456789abcdefghijklmnopqrstuv"[magnitude >> shift & 31];
    return code;
}

}  // namespace Tavo::Security::MD5Util
