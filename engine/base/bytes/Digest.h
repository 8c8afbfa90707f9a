#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo::inline Engine {

enum class DigestAlgorithm { Md5, Sha1, Sha256, Sha384, Sha512 };

/// The algorithm called "MD5", "SHA1", "SHA256", "SHA384" or "SHA512". Letter case and hyphens do not matter.
std::optional<DigestAlgorithm> FindDigestAlgorithm(std::string_view name);

std::vector<std::uint8_t> Digest(DigestAlgorithm algorithm, std::span<const std::uint8_t> bytes);

/// Two lower-case hexadecimal digits to a byte, with nothing between them.
std::string HexText(std::span<const std::uint8_t> bytes);

}  // namespace Tavo::inline Engine
