#include "engine/base/bytes/Digest.h"

#include <cctype>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {
namespace {

/// In the order of DigestAlgorithm, spelled as OpenSSL knows them.
constexpr const char* AlgorithmNames[] = {"MD5", "SHA1", "SHA256", "SHA384", "SHA512"};

}  // namespace

std::optional<DigestAlgorithm> FindDigestAlgorithm(std::string_view name) {
    std::string plainName;
    for (const unsigned char letter : name)
        if (letter != '-') plainName += static_cast<char>(std::toupper(letter));

    for (std::size_t i = 0; i < std::size(AlgorithmNames); ++i)
        if (plainName == AlgorithmNames[i]) return static_cast<DigestAlgorithm>(i);
    return std::nullopt;
}

std::vector<std::uint8_t> Digest(DigestAlgorithm algorithm, std::span<const std::uint8_t> bytes) {
    const char* name = AlgorithmNames[static_cast<std::size_t>(algorithm)];
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    std::size_t length = 0;
    if (!EVP_Q_digest(nullptr, name, nullptr, bytes.data(), bytes.size(), digest.data(), &length))
        throw InvalidOperationError(fmt::format("The digest {} is not available.", name));
    digest.resize(length);
    return digest;
}

std::string HexText(std::span<const std::uint8_t> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace Tavo::inline Engine
